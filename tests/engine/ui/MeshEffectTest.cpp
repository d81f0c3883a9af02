// Mesh effects: an image or a text hands every mesh it builds to the effects on its object, in order,
// and rebuilds without an effect once it is turned off.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// Paints every vertex one colour, and counts its calls.
class Paint : public BaseMeshEffect {
public:
    Color32 colour{255, 0, 0, 255};
    int calls = 0;
    void ModifyMesh(Mesh& mesh) override {
        ++calls;
        for (auto& part : mesh.parts())
            for (auto& v : part.vertices) v.color = colour;
    }
};

bool AllVertices(const Mesh& mesh, Color32 c) {
    bool any = false;
    for (const auto& part : mesh.parts())
        for (const auto& v : part.vertices) {
            if (!(v.color == c)) return false;
            any = true;
        }
    return any;
}

class MeshEffectTest : public UiTest, public ::testing::WithParamInterface<bool> {
protected:
    // An image, or a text with a few letters, on a canvas.
    Graphic* NewGraphic() {
        Canvas* canvas = enginetest::NewCanvas("Canvas");
        RectTransform* rt = enginetest::NewRect("Graphic", canvas->transform());
        rt->set_sizeDelta({300, 80});
        if (!GetParam()) return rt->gameObject()->AddComponent<Image>();
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->set_text("Spider");
        return text;
    }
};

TEST_P(MeshEffectTest, EveryBuiltMeshPassesThroughTheActiveEffectsInOrder) {
    Graphic* g = NewGraphic();
    const Color32 own = Color32::From(g->color());
    ASSERT_TRUE(AllVertices(g->GetMesh(), own));

    auto* red = g->gameObject()->AddComponent<Paint>();
    EXPECT_TRUE(AllVertices(g->GetMesh(), red->colour)) << "adding an effect rebuilds the mesh";
    auto* blue = g->gameObject()->AddComponent<Paint>();
    blue->colour = {0, 0, 255, 255};
    EXPECT_TRUE(AllVertices(g->GetMesh(), blue->colour)) << "the later effect works on the earlier one's mesh";
    EXPECT_EQ(red->calls, 2);

    // A rebuild for a new size passes through them again; a mesh that is kept does not.
    g->rectTransform()->set_sizeDelta({320, 80});
    g->GetMesh();
    g->GetMesh();
    EXPECT_EQ(red->calls, 3);

    blue->set_enabled(false);
    EXPECT_TRUE(AllVertices(g->GetMesh(), red->colour)) << "an effect turned off is left out";
    red->gameObject()->SetActive(false);
    red->gameObject()->SetActive(true);
    red->set_enabled(false);
    EXPECT_TRUE(AllVertices(g->GetMesh(), own));
}

INSTANTIATE_TEST_SUITE_P(Graphics, MeshEffectTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Text" : "Image"); });

}  // namespace
