#pragma once
// A translated term's case per orientation, translated again at once.
#include "engine/loc/Localize.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct TermCaseConfig {
    engine::Localize::TermModification Modifier = engine::Localize::TermModification::DontModify;
};

class TermCaseAdapt : public AdaptBase<TermCaseConfig, engine::Localize> {
public:
    void ApplyConfig(std::shared_ptr<TermCaseConfig> config) override;
    void CopyProperty(std::shared_ptr<TermCaseConfig> config) override;
};

}  // namespace ScreenAdapt
