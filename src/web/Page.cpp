#include "web/Page.h"

#include <emscripten/val.h>

#include <string>

namespace quorave::page {

namespace {

using emscripten::val;

// The page's handler of that name on the module, if it has one.
void callPage(const char *handler, const val &argument = val::undefined())
{
    const val function = val::module_property(handler);
    if (function.typeOf().as<std::string>() == "function")
        function(argument);
}

} // namespace

void announce(const QString &words)
{
    callPage("quoraveAnnounce", val(words.toStdString()));
}

void programEnded()
{
    callPage("quoraveEnded");
}

} // namespace quorave::page
