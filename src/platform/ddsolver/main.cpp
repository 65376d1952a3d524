// The double-dummy solver as a program of its own, so that the library's memory and start-up cost only those who
// solve. It reads a deal a line, in the text of a PBN Deal tag, and answers each with a line of 20 numbers: declarer's
// tricks by strain (spades, hearts, diamonds, clubs, no trump), each by hand (North, East, South, West); or with the
// library's negative error code for a deal that it refuses. It ends at the end of its input.

#include <dds/dll.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Left alone the library takes 650 MB. This is almost as fast; with much less it ends the process.
constexpr int memory_limit_mb = 160;
constexpr int thread_limit = 4;

// The library's own code for a deal that does not fit its text field.
constexpr int deal_too_long = RETURN_PBN_FAULT;

void answer(const std::string& text)
{
    ddTableDealPBN deal{};
    if (text.empty() || text.size() >= sizeof deal.cards) {
        std::cout << deal_too_long << std::endl;
        return;
    }
    std::ranges::copy(text, deal.cards);

    ddTableResults results{};
    if (const int code = CalcDDtablePBN(deal, &results); code != RETURN_NO_FAULT) {
        std::cout << code << std::endl;
        return;
    }
    for (int strain = 0; strain < DDS_STRAINS; ++strain) {
        for (int hand = 0; hand < DDS_HANDS; ++hand)
            std::cout << results.resTable[strain][hand]
                      << (strain + 1 == DDS_STRAINS && hand + 1 == DDS_HANDS ? '\n' : ' ');
    }
    std::cout.flush();
}

} // namespace

int main()
{
    // Some bad deals make the library write a dump file into the working folder.
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
    SetResources(memory_limit_mb, thread_limit);

    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.ends_with('\r'))
            line.pop_back();
        answer(line);
    }
}
