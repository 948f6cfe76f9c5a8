// The degree sign's look-alikes taken as it, in UTF-8 and in Windows-1252:
// each look-alike and its neighbours in the code tables, which stay.
#include "rtl/degree_signs.h"

#include <gtest/gtest.h>

namespace {

struct SignsCase {
    const char* name;
    std::string text;
    std::string expected;
};

void PrintTo(const SignsCase& c, std::ostream* os) { *os << c.name; }

class DegreeSignsUtf8Test : public testing::TestWithParam<SignsCase> {};

TEST_P(DegreeSignsUtf8Test, LookAlikesBecomeTheDegreeSign)
{
    EXPECT_EQ(rtl::withDegreeSigns(GetParam().text), GetParam().expected);
}

const SignsCase Utf8Cases[] = {
    {"MasculineOrdinal", "33\xC2\xBA 55.48800' S", "33\xC2\xB0 55.48800' S"},
    {"RingAbove", "33.92480\xCB\x9A S", "33.92480\xC2\xB0 S"},
    {"DegreeSignStays", "33.92480\xC2\xB0 S", "33.92480\xC2\xB0 S"},
    {"EveryOneOfThem", "\xC2\xBA\xCB\x9A\xC2\xB0", "\xC2\xB0\xC2\xB0\xC2\xB0"},
    // Their neighbours: ¹ (U+00B9), » (U+00BB), ˙ (U+02D9), ˛ (U+02DB).
    {"NeighboursStay", "\xC2\xB9\xC2\xBB\xCB\x99\xCB\x9B", "\xC2\xB9\xC2\xBB\xCB\x99\xCB\x9B"},
    // A Windows-1252 byte is no UTF-8 character: it is left to the reader.
    {"ALoneByteStays", "33\xBA", "33\xBA"},
    {"ALeadByteAtTheEndStays", "33\xC2", "33\xC2"},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Rtl, DegreeSignsUtf8Test, testing::ValuesIn(Utf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

class DegreeSignsCp1252Test : public testing::TestWithParam<SignsCase> {};

TEST_P(DegreeSignsCp1252Test, LookAlikesBecomeTheDegreeSign)
{
    EXPECT_EQ(rtl::withDegreeSignsCp1252(GetParam().text), GetParam().expected);
}

const SignsCase Cp1252Cases[] = {
    {"MasculineOrdinal", "33\xBA 55.48800' S", "33\xB0 55.48800' S"},
    {"DegreeSignStays", "33\xB0", "33\xB0"},
    {"NeighboursStay", "\xB9\xBB\xAA", "\xB9\xBB\xAA"},
};

INSTANTIATE_TEST_SUITE_P(Rtl, DegreeSignsCp1252Test, testing::ValuesIn(Cp1252Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
