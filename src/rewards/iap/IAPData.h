#pragma once
// Store product records: what a purchase is of. They live below with the catalogue the scene holds.
#include "foundation/services/IAPCatalogue.h"

// The pending list and the root of "/iap.dat", newest first.
struct AllIAPDatas {
    std::vector<std::unique_ptr<IAPData>> datas;
};
