// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Writes COUNT box texts, one a line, random and hostile, the same for the
// same SEED on every machine: the inputs that every build's calculators must
// turn into the same bytes.
//
//   box_texts SEED COUNT FILE
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// splitmix64: a generator of our own, so the texts never depend on a
// standard library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // From 0 to n - 1.
    std::uint64_t Below(std::uint64_t n) { return Next() % n; }
    // From low to high, both included.
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low) + 1));
    }
    template <class T, std::size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[Below(N)];
    }

private:
    std::uint64_t state_;
};

std::string Number(std::int64_t n) {
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

std::string Digits(Random& random, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text.push_back(static_cast<char>('0' + random.Below(10)));
    return text;
}

// Texts at the edges of what the readers and writers must get exactly right.
constexpr std::array<std::string_view, 40> kEdges = {
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "1.7976931348623159e308",
    "1.79769313486232E+308",
    "-1.7976931348623157E308",
    "4.9406564584124654e-324",
    "2.4703282292062328e-324",
    "2.4703282292062327e-324",
    "2.2250738585072014E-308",
    "2.2250738585072009E-308",
    "999999999999999.5",
    "999999999999999.4",
    "99999999999999.95",
    "9999999999999995",
    "999999999999999",
    "1000000000000000",
    "0.999999999999999949",
    "32767",
    "32768",
    "-32768",
    "-32769",
    "65535",
    "65536",
    "2147483647",
    "2147483648",
    "-2147483649",
    "&H7FFF",
    "&H8000",
    "&HFFFF",
    "&H10000",
    "&O77777",
    "&O100000",
    "&h1f",
    "&H",
    "1E22",
    "1E23",
    "1D-5",
    "0.1",
    "127.1",
    "",
};

constexpr std::array<std::string_view, 6> kBlanks = {" ", "  ", "\t", " \t", "", ""};
constexpr std::array<std::string_view, 6> kSigns = {"", "", "-", "+", "--", "+-"};
constexpr std::array<std::string_view, 6> kTails = {"abc", "x", "e", "E+", ".", ",5"};
constexpr std::array<std::string_view, 4> kExponentLetters = {"e", "E", "d", "D"};
// Arabic-Indic digits, which no reader takes for digits.
constexpr std::array<std::string_view, 4> kArabicIndic = {"\xD9\xA1", "\xD9\xA2", "\xD9\xA8", "\xD9\xA0"};
constexpr std::string_view kSoup = "0123456789+-.eEdD &HhOo,x\t";

std::string Text(Random& random) {
    std::string text;
    switch (random.Below(13)) {
    case 0: return std::string(random.Pick(kEdges));
    case 1: return Number(random.Between(-70000, 70000));
    case 2: return Number(random.Between(-4'000'000'000'000, 4'000'000'000'000));
    case 3: return Number(random.Between(-200, 4400));
    case 4: return Number(random.Between(-9999, 9999)) + "." + Digits(random, random.Below(20));
    case 5:
        return std::string(random.Pick(kSigns)) + Digits(random, 1 + random.Below(18)) + "." +
               Digits(random, random.Below(6)) + std::string(random.Pick(kExponentLetters)) +
               Number(random.Between(-400, 400));
    case 6:  // subnormals and their neighbours
        return Digits(random, 1 + random.Below(17)) + "e-" + Number(random.Between(300, 345));
    case 7:  // the 15th and 16th digits
        text = Digits(random, 15) + "." + Digits(random, 1 + random.Below(3));
        if (random.Below(2) == 0) text = "0." + Digits(random, 15) + "5";
        return text;
    case 8:
        return std::string(random.Pick(kBlanks)) + std::string(random.Pick(kSigns)) +
               Number(random.Between(-5000, 5000)) + std::string(random.Pick(kBlanks));
    case 9: return Number(random.Between(0, 5000)) + std::string(random.Pick(kTails));
    case 10: {
        static constexpr char kHex[] = "0123456789ABCDEFabcdef";
        text = random.Below(2) == 0 ? "&H" : "&O";
        for (std::uint64_t i = 0, n = random.Below(12); i < n; ++i) text.push_back(kHex[random.Below(22)]);
        return text;
    }
    case 11:
        for (std::uint64_t i = 0, n = 1 + random.Below(4); i < n; ++i) text += random.Pick(kArabicIndic);
        return text;
    default:
        for (std::uint64_t i = 0, n = random.Below(12); i < n; ++i) text.push_back(kSoup[random.Below(kSoup.size())]);
        return text;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: box_texts SEED COUNT FILE\n");
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const std::uint64_t count = std::strtoull(argv[2], nullptr, 10);
    std::FILE* out = std::fopen(argv[3], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "box_texts: cannot write %s\n", argv[3]);
        return 2;
    }
    Random random(seed);
    // Long runs of digits, and the largest double written out in full, now and then.
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string text = i % 997 == 0 ? Digits(random, 300 + random.Below(700)) : Text(random);
        if (i % 991 == 0) text = "0." + std::string(320 + random.Below(20), '0') + Digits(random, 20);
        text.push_back('\n');
        std::fwrite(text.data(), 1, text.size(), out);
    }
    return std::fclose(out) == 0 ? 0 : 2;
}
