#include "runtime/containers/quick_list.h"

#include <gtest/gtest.h>

#include <string>

namespace zazodi {
namespace {

std::string Letters(const TCustomQuickList<char>& list) {
    std::string letters;
    for (const char* letter : list)
        letters += *letter;
    return letters;
}

TEST(QuickList, GrowsBySixteenAndThenByAQuarter) {
    TQuickList<int> list;
    std::vector<int> capacities{list.Capacity()};
    while (list.Count() < 160) {
        list.Add(nullptr);
        if (list.Capacity() != capacities.back())
            capacities.push_back(list.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector{0, 16, 32, 48, 64, 80, 100, 125, 156, 195}));
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
}

TEST(QuickList, DeleteClosesTheGapInEitherWay) {
    char letters[] = "abcd";
    for (const bool keep_order : {true, false}) {
        TQuickList<char> list(keep_order);
        for (int i = 0; i < 4; ++i)
            list.Add(letters + i);
        list.Delete(0);
        EXPECT_EQ(Letters(list), keep_order ? "bcd" : "dbc");
        EXPECT_FALSE(list.Remove(letters));
        list.Delete(2);
        EXPECT_EQ(Letters(list), keep_order ? "bc" : "db");
    }
}

// The leak checker sees to it that the spare records are freed too.
TEST(BufList, HandsDeletedRecordsOutAgain) {
    for (const bool keep_order : {true, false}) {
        TBufList<char> list(keep_order);
        *list.Add() = 'b';
        *list.Add() = 'c';
        char* const first = list.Insert(0);
        *first = 'a';
        EXPECT_EQ(Letters(list), "abc");

        list.Delete(0);
        EXPECT_EQ(list.Insert(1), first);
        EXPECT_EQ(Letters(list), keep_order ? "bac" : "cab");

        list.SetCount(1);
        list.SetCount(20);
        EXPECT_EQ(list[1], first);
        *list[19] = 'z';
        list.SetCount(2);
        list.SetCapacity(10);
    }
}

}  // namespace
}  // namespace zazodi
