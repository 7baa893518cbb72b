/*
 * Static helpers whose only lasting state is two constant tables, each built on first use.
 * ConvertMoneyToText takes both its divisors and its suffixes from AbbreviationTable. GenerateName
 * builds names from syllables and does not read NAMES; it also has its own generator, while
 * GetRandom draws from the engine's.
 */
#include "framework/Utils/UtilGame.h"

#include <cctype>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "framework/Utils/PointerOverUI.h"

const std::vector<std::string>& UtilGame::NAMES() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Entries are not unique: "Riley" stands in both halves, so a uniform pick gives it twice the
    // chance of other single entries.
    static const std::vector<std::string> names = {
        // boys
        "Jack", "Oliver", "James", "Charlie", "Harris", "Lewis", "Leo", "Noah", "Alfie", "Rory", "Alexander",
        "Max", "Logan", "Lucas", "Harry", "Theo", "Thomas", "Brodie", "Archie", "Jacob", "Finlay", "Finn",
        "Daniel", "Joshua", "Oscar", "Arthur", "Hunter", "Ethan", "Mason", "Harrison", "Freddie", "Ollie",
        "Adam", "William", "Jaxon", "Aaron", "Cameron", "Benjamin", "Jamie", "Callum", "Tommy", "Isaac",
        "Samuel", "Matthew", "Jude", "Luca", "Caleb", "Andrew", "Ryan", "Reuben", "Dylan", "Louis", "Nathan",
        "Cole", "Euan", "Zac", "Aiden", "Kai", "Robert", "Ruaridh", "Murray", "Liam", "Michael", "Joseph",
        "David", "Grayson", "Jayden", "Mohammed", "Muhammad", "Blake", "Calum", "Leon", "Ellis", "Sonny",
        "Hamish", "Arlo", "Jake", "Kyle", "Jackson", "Elijah", "Henry", "George", "Owen", "Fraser", "Luke",
        "Ben", "Connor", "Mackenzie", "Sam", "Carter", "Ruairidh", "Struan", "Ewan", "Gabriel", "Cooper",
        "Innes", "Rowan", "Toby", "Angus", "Josh", "Arran", "Kayden", "Roman", "Rhys", "Riley", "Grant",
        "Reece", "Brody", "Harvey", "Jay", "Ross", "Lachlan", "Alex", "Billy", "Blair", "Callan", "Cody",
        "Evan", "Frankie", "Hugo", "Kian", "Mark", "Marcus", "Nico", "Patrick", "Peter", "Robbie", "Scott",
        "Sean", "Seth", "Stephen", "Taylor", "Tyler", "Zach", "Jonah", "Calvin", "Kieran", "Dominic", "Felix",
        "Jasper", "Conor",
        // girls
        "Olivia", "Emily", "Isla", "Sophie", "Ella", "Ava", "Amelia", "Grace", "Freya", "Charlotte",
        "Jessica", "Lucy", "Millie", "Ellie", "Evie", "Lily", "Harper", "Chloe", "Aria", "Mia", "Ruby",
        "Sophia", "Anna", "Hannah", "Holly", "Isabella", "Eilidh", "Erin", "Emma", "Willow", "Rosie", "Orla",
        "Zara", "Poppy", "Layla", "Skye", "Georgia", "Lilly", "Ivy", "Eva", "Sofia", "Maisie", "Isabelle",
        "Daisy", "Hollie", "Luna", "Niamh", "Scarlett", "Hallie", "Mila", "Robyn", "Amber", "Rose", "Eve",
        "Abigail", "Lacey", "Alice", "Zoe", "Brooke", "Esme", "Iona", "Katie", "Lexi", "Leah", "Rebecca",
        "Sienna", "Elizabeth", "Lyla", "Hope", "Quinn", "Cara", "Megan", "Paige", "Darcy", "Kayla", "Ayla",
        "Maya", "Eliza", "Imogen", "Violet", "Beth", "Thea", "Molly", "Aila", "Phoebe", "Rachel", "Mollie",
        "Penelope", "Heidi", "Aurora", "Eden", "Gracie", "Bella", "Jasmine", "Julia", "Mya", "Louise",
        "Emilia", "Nova", "Madison", "Florence", "Lauren", "Morgan", "Lola", "Caitlin", "Kara", "Maria",
        "Faith", "Riley", "Summer", "Hazel", "Naomi", "Clara", "Iris", "Alba", "Sarah",
    };
    return names;
}

const std::map<int64_t, std::string>& UtilGame::AbbreviationTable() {
    // Each key is also the divisor, so it must not be 0. The key 1 with an empty suffix covers
    // amounts below 1000. A new row is enough to add a suffix.
    static const std::map<int64_t, std::string> table = {{1, ""}, {1000, "K"}, {1000000, "M"}, {1000000000, "B"}};
    return table;
}

bool UtilGame::CheckTouchUI() {
    // With no touches the loop does not run and the answer is false.
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (IsPointerOverUI(engine::Input::GetTouch(i).fingerId)) return true;
    return false;
}

std::string UtilGame::ConvertMoneyToText(int64_t val) {
    const auto& table = AbbreviationTable();
    // Finds the first threshold above val, so the entry before it is the largest one not above
    // val: 1000 finds 1000000 and steps back to 1000. Zero and negative amounts have no entry
    // before, hence the "0".
    auto it = table.upper_bound(val);
    if (it == table.begin()) return "0";
    --it;
    float quotient = static_cast<float>(val) / static_cast<float>(it->first);
    // Keeps one decimal. In the default rounding mode a tie goes to the even digit: 1250 gives
    // 1.25, then 12.5, then 12, so "1.2K", while 1260 gives "1.3K".
    float rounded = std::nearbyint(quotient * 10.0f) / 10.0f;
    return fmt::format("{}{}", rounded, it->second);
}

std::string UtilGame::GenerateName(int len) {
    // "l" is listed twice, so it comes up twice as often as any other consonant.
    static const char* consonants[] = {"b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "l",
                                       "n", "p", "q", "r", "s", "sh", "zh", "t", "v", "w", "x"};
    static const char* vowels[] = {"a", "e", "i", "o", "u", "ae", "y"};
    std::mt19937 rng(std::random_device{}());
    // Both ends are inclusive, so these bounds must follow the arrays: 22 consonants and 7 vowels.
    std::uniform_int_distribution<int> pickC(0, 21), pickV(0, 6);
    // A length of 5 gives (5 + 1) / 2 = 3 syllables; 0 or less still gives one. As a syllable has
    // two to four letters, the name can be longer than len.
    int syllables = std::max(1, (len + 1) / 2);
    std::string name;
    for (int i = 0; i < syllables; ++i) {
        std::string c = consonants[pickC(rng)];
        // Only the first letter of the name is raised, so an opening "sh" becomes "Sh".
        if (i == 0) c[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c[0])));
        name += c;
        name += vowels[pickV(rng)];
    }
    return name;
}

// The draw is 0 to 99: 30 is met by the 30 values 0 to 29, 0 or less never succeeds, and 100 or
// more always does.
bool UtilGame::GetRandom(int valueCheck) { return engine::Random::Range(0, 100) < valueCheck; }
