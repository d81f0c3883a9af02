/*
 * Pairs each configuration struct with an adapter that ties it to one component type through the
 * template arguments of AdaptBase. The structs hold the values and the adapters add no state of
 * their own, so settings pass straight from struct to component in ApplyConfig and back in
 * CopyProperty. The field defaults matter, because an unfilled configuration applies them as they
 * stand. CallbackAdapt overrides ApplyConfig alone, as an event has no setting to read back.
 */
#pragma once
// Adapters of the widgets an element carries: particles, grid and layout sizes, text settings,
// scroll directions, an image's switch, the camera, the canvas scaler, a term's case, and a
// scene-wired callback.
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/loc/Localize.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

// The fields are matched by hand in ParticleAdapt, where shapScale pairs with the component's
// shapeScale. A new field has no effect until both methods there handle it.
struct ParticleConfig {
    engine::Vector3 shapScale;
    float minParticleSize = 0;
    engine::MinMax startLifetime;
    engine::MinMax forceOverLifetimeX;
    engine::MinMax forceOverLifetimeY;
    engine::MinMax forceOverLifetimeZ;
    engine::MinMax emissionRateOverTime;
};

// The stand-in's particle system draws itself, so it is its own renderer.
class ParticleAdapt : public AdaptBase<ParticleConfig, engine::ParticleSystem> {
public:
    void ApplyConfig(std::shared_ptr<ParticleConfig> config) override;
    void CopyProperty(std::shared_ptr<ParticleConfig> config) override;
};

// The defaults fill the grid row by row from the upper left. With the Flexible constraint the
// count of 0 is not used; any fixed constraint needs a count of at least 1.
struct GridLayoutGroupAdaptConfig {
    engine::RectOffset padding;
    engine::Vector2 cellSize;
    engine::Vector2 spacing;
    engine::GridLayoutGroup::Corner startCorner = engine::GridLayoutGroup::Corner::UpperLeft;
    engine::GridLayoutGroup::Axis startAxis = engine::GridLayoutGroup::Axis::Horizontal;
    engine::TextAnchor childAlignment = engine::TextAnchor::UpperLeft;
    engine::GridLayoutGroup::Constraint constraint = engine::GridLayoutGroup::Constraint::Flexible;
    int constraintCount = 0;
};

class GridLayoutGroupAdapt : public AdaptBase<GridLayoutGroupAdaptConfig, engine::GridLayoutGroup> {
public:
    void ApplyConfig(std::shared_ptr<GridLayoutGroupAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<GridLayoutGroupAdaptConfig> config) override;
};

// Minimum and preferred values are sizes, while flexible ones are shares of the space left over:
// siblings with 1 and 3 split 200 spare units into 50 and 150. When several layout components on
// one object give a value, the higher layoutPriority decides.
struct LayoutElementConfig {
    float minWidth = 0;
    float minHeight = 0;
    float flexibleWidth = 0;
    float flexibleHeight = 0;
    float preferredWidth = 0;
    float preferredHeight = 0;
    int layoutPriority = 0;
};

class LayoutElementAdapt : public AdaptBase<LayoutElementConfig, engine::LayoutElement> {
public:
    void ApplyConfig(std::shared_ptr<LayoutElementConfig> config) override;
    void CopyProperty(std::shared_ptr<LayoutElementConfig> config) override;
};

// maxSize and minSize bound the font size under automatic resizing, so minSize should not exceed
// maxSize. lineSpacing is a factor of the normal line height, not a distance, and its default of 0
// would put lines on top of each other.
struct TextConfig {
    int fontSize = 0;
    int maxSize = 0;
    int minSize = 0;
    float lineSpacing = 0;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
};

class TextAdapt : public AdaptBase<TextConfig, engine::Text> {
public:
    void ApplyConfig(std::shared_ptr<TextConfig> config) override;
    void CopyProperty(std::shared_ptr<TextConfig> config) override;
};

struct ScrollRectConfig {
    bool vertical = false;
    bool horizontal = false;
};

class ScrollRectAdapt : public AdaptBase<ScrollRectConfig, engine::ScrollRect> {
public:
    void ApplyConfig(std::shared_ptr<ScrollRectConfig> config) override;
    void CopyProperty(std::shared_ptr<ScrollRectConfig> config) override;
};

// An unfilled configuration hides the image, since enable starts as false.
struct ImgEnableAdaptConfig {
    bool enable = false;
};

class ImageEnableAdapt : public AdaptBase<ImgEnableAdaptConfig, engine::Image> {
public:
    void ApplyConfig(std::shared_ptr<ImgEnableAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<ImgEnableAdaptConfig> config) override;
};

struct CameraAdaptConfig {
    // Half the height of the view in world units: 5 shows 10 units from bottom to top, and the
    // width follows from the aspect ratio. The default 0 is no usable view, so it must be filled
    // before it is applied.
    float orthographicSize = 0;
};

class CameraAdapt : public AdaptBase<CameraAdaptConfig, engine::Camera> {
public:
    void ApplyConfig(std::shared_ptr<CameraAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<CameraAdaptConfig> config) override;
};

// With a reference of 1080 x 1920 on a 1080 x 2400 screen, a match of 0 compares widths and gives
// scale 1, while 1 compares heights and gives 2400 / 1920 = 1.25. Values between blend the two.
struct CanvasAdaptConfig {
    engine::Vector2 referenceResolution;
    float matchWidthOrHeight = 0;  // 0 width ... 1 height
};

class CanvasAdapt : public AdaptBase<CanvasAdaptConfig, engine::CanvasScaler> {
public:
    void ApplyConfig(std::shared_ptr<CanvasAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<CanvasAdaptConfig> config) override;
};

struct TermCaseConfig {
    // The default leaves the letter case of the translated text alone.
    engine::Localize::TermModification Modifier = engine::Localize::TermModification::DontModify;
};

class TermCaseAdapt : public AdaptBase<TermCaseConfig, engine::Localize> {
public:
    void ApplyConfig(std::shared_ptr<TermCaseConfig> config) override;
    void CopyProperty(std::shared_ptr<TermCaseConfig> config) override;
};

// A scene-wired event with one text argument.
using VessaEventString = engine::Delegate<void(const std::string&)>;

// Each configuration owns its text and its event, so two configurations may call different
// listeners, or the same one with different text.
struct CallbackAdaptConfig {
    std::string param;
    VessaEventString changeCallback;
};

// Bound to the general engine::Component because no widget's own members are used.
class CallbackAdapt : public AdaptBase<CallbackAdaptConfig, engine::Component> {
public:
    void ApplyConfig(std::shared_ptr<CallbackAdaptConfig> config) override;
};

}  // namespace ScreenAdapt
