/*
 * Stores a localized text's term modifier and puts it back with a fresh translation.
 */
#include "foundation/adapt/TermCaseAdapt.h"

namespace ScreenAdapt {

void TermCaseAdapt::ApplyConfig(std::shared_ptr<TermCaseConfig> config) {
    if (engine::Localize* localize = mComponent(); config && localize) {
        localize->PrimaryTermModifier = config->Modifier;
        // Must follow the assignment, or the text would be translated with the previous modifier.
        localize->OnLocalize(true);
    }
}

void TermCaseAdapt::CopyProperty(std::shared_ptr<TermCaseConfig> config) {
    if (engine::Localize* localize = mComponent(); config && localize) config->Modifier = localize->PrimaryTermModifier;
}

}  // namespace ScreenAdapt
