#include "game/ScanCodes.h"
#include "game/WebKeys.h"

#include <algorithm>
#include <array>

namespace quorave {

namespace {

constexpr std::size_t keysWithCaps =
    std::size_t(std::count_if(std::begin(webKeys), std::end(webKeys), [](const WebKey &key) { return key.cap != 0; }));

// One run a key with a cap, numbered by the key's place in the table.
constexpr std::array<ScanCodeRun, keysWithCaps> webRuns = [] {
    std::array<ScanCodeRun, keysWithCaps> runs{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::size(webKeys); ++i) {
        if (webKeys[i].cap != 0)
            runs[n++] = ScanCodeRun{quint32(i + 1), std::u16string_view(&webKeys[i].cap, 1)};
    }
    return runs;
}();

} // namespace

ScanCodeTable webScanCodes()
{
    return webRuns;
}

} // namespace quorave
