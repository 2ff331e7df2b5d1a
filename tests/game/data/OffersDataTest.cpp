/*
 * Checks how OffersData stores offers and finds them by id or by C++ type. The first test adds
 * offers with a repeated id and follows one object through both kinds of lookup; the second covers
 * lookups that must throw. Each test fills its own OffersData and shares only the two constant ids
 * and the SpinMaster helper.
 */
#include <gtest/gtest.h>

#include "game/data/MultiplyBonusOfferData.h"
#include "game/data/OffersData.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/data/StarterKitOfferData.h"

namespace game {
namespace {

const Guid FirstId = Guid::Parse("7df04af6-9fa6-4368-8793-4bd61a934aae");
const Guid SecondId = Guid::Parse("31db5701-c700-493e-a686-329f1408a618");

// Only the id and the spin count vary, so the count is what tells two of these offers apart.
std::unique_ptr<SpinMasterOfferData> SpinMaster(const Guid& id, int addMaxSpinCount) {
    return std::make_unique<SpinMasterOfferData>(id, TimeSpan::FromHours(3), "spinmaster", "-",
                                                 "Icon", addMaxSpinCount);
}

TEST(OffersDataTest, ALaterOfferWithTheSameIdReplacesTheEarlierInPlace) {
    OffersData offers;
    offers.AddOfferData(SpinMaster(FirstId, 5));
    offers.AddOfferData(std::make_unique<MultiplyBonusOfferData>(
        SecondId, TimeSpan::FromHours(2), "multiplybonus", "-", "Icon", 8, 4));
    // This repeats the id of the first offer with another count. The size must stay 2 and the new
    // offer must sit at index 0, with 9 in place of 5.
    offers.AddOfferData(SpinMaster(FirstId, 9));

    ASSERT_EQ(offers.OfferDatas().size(), 2u);
    EXPECT_EQ(offers.OfferDatas()[0]->Id(), FirstId);
    EXPECT_EQ(offers.GetOfferData<SpinMasterOfferData>().AddMaxSpinCount(), 9);
    // Comparing addresses shows that both lookups return the same stored object, not equal copies.
    EXPECT_EQ(&offers.GetOfferData(SecondId), &offers.GetOfferData<MultiplyBonusOfferData>());

    // A price set through the id lookup must be visible through the type lookup, so the reference
    // has to lead to the stored offer.
    offers.GetOfferData(FirstId).SetPrice("$1.99");
    EXPECT_EQ(offers.GetOfferData<SpinMasterOfferData>().Price(), "$1.99");
}

TEST(OffersDataTest, LookupsFailForAnAbsentIdOrKindAndForTwoOffersOfAKind) {
    OffersData offers;
    offers.AddOfferData(SpinMaster(FirstId, 5));
    EXPECT_THROW(offers.GetOfferData(SecondId), MissingKeyError);
    EXPECT_THROW(offers.GetOfferData<StarterKitOfferData>(), MissingKeyError);
    // The different id keeps this from replacing the first offer. Two offers of one type now
    // exist, so a lookup by type alone is ambiguous and must throw.
    offers.AddOfferData(SpinMaster(SecondId, 6));
    EXPECT_THROW(offers.GetOfferData<SpinMasterOfferData>(), std::logic_error);
}

}  // namespace
}  // namespace game
