#pragma once
// The player's theme ownership and selection. So far only the record itself: it keeps the base's
// notices, so the day and version notices DataMgr sends it do nothing.
#include "foundation/data/DataMgr.h"

class Theme : public DataMgr::GameData {
public:
    Theme() = default;
};
