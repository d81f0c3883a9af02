/*
 * Builds the built-in product records through one shared helper, returning fresh vectors on each
 * call.
 */
#include "foundation/services/IAPCatalogue.h"

namespace {
// Leaves isConsumedIAP as the constructor of T set it: true for a coin pack, false for a no-ads
// product.
template <class T>
T Product(int no, float price, const char* id, int coins, ZuStaIapPageId page) {
    T d;
    d.no = no;
    d.price = price;
    d.apppStoreIapId = id;
    d.googlePlayIapId = id;
    d.coinNum = coins;
    d.pageId = page;
    return d;
}
}  // namespace

namespace IAPCatalogue {

std::vector<IAPDataNormal> BuiltinNormalDatas() {
    return {Product<IAPDataNormal>(0, 0.99f, "com.velmar.spider.coins099", 1000, ZuStaIapPageId::Game),
            Product<IAPDataNormal>(1, 1.99f, "com.velmar.spider.coins199", 2500, ZuStaIapPageId::Game),
            Product<IAPDataNormal>(2, 9.99f, "com.velmar.spider.coins999", 15000, ZuStaIapPageId::Game)};
}

std::vector<IAPNoADBundle> BuiltinNoADBundleDatas() {
    // Numbering continues after the coin packs' 0 to 2, so no equals the product's position in the
    // combined list.
    return {Product<IAPNoADBundle>(3, 2.99f, "com.velmar.spider.noads", 0, ZuStaIapPageId::Game),
            Product<IAPNoADBundle>(4, 4.99f, "com.velmar.spider.salebundle", 5000, ZuStaIapPageId::PromoteDialog)};
}

}  // namespace IAPCatalogue
