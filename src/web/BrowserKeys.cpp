#include "web/BrowserKeys.h"

#include "game/BrowserKeyTranslation.h"

#include <QString>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace quorave {

namespace {

using emscripten::val;

// Keys meant for the game: those typed with the canvas, or nothing of the
// page, focused.
bool isForTheGame(const val &target)
{
    if (target.isNull() || target.isUndefined())
        return true;
    const val document = val::global("document");
    if (target.strictlyEquals(document["body"]) || target.strictlyEquals(document["documentElement"]))
        return true;
    return target["tagName"].as<std::string>() == "CANVAS";
}

void takeKey(val event)
{
    if (!isForTheGame(event["target"]))
        return;
    const std::string code = event["code"].as<std::string>();
    BrowserKey key;
    key.press = event["type"].as<std::string>() == "keydown";
    key.code = code;
    key.key = QString::fromStdString(event["key"].as<std::string>());
    key.location = event["location"].as<int>();
    key.repeat = event["repeat"].as<bool>();
    key.shift = event["shiftKey"].as<bool>();
    key.control = event["ctrlKey"].as<bool>();
    key.alt = event["altKey"].as<bool>();
    key.meta = event["metaKey"].as<bool>();
    if (isBrowserShortcut(key))
        return;

    event.call<void>("stopPropagation");
    if (!browserKeepsKey(key))
        event.call<void>("preventDefault");
    const TranslatedKey translated = translateBrowserKey(key);
    QWindowSystemInterface::handleExtendedKeyEvent(nullptr, ulong(event["timeStamp"].as<double>()), translated.type,
                                                   translated.qtKey, translated.modifiers, translated.scanCode, 0, 0,
                                                   translated.text, translated.autoRepeat);
    // Handled now, within the browser's event, as Qt's own listener does.
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace

void listenToBrowserKeys()
{
    // Qt makes its canvases editable, for the clipboard's events; but an
    // input method composes in editable elements, and would turn romaji
    // into kana before the game saw a key. The canvases are plain elements
    // again (Chromium delivers the clipboard's events to the document all
    // the same).
    const val canvases = val::module_property("qtContainerElements");
    if (!canvases.isUndefined()) {
        const int count = canvases["length"].as<int>();
        for (int i = 0; i < count; ++i)
            canvases[i].set("contentEditable", std::string("false"));
    }

    // In the capture phase of the page itself: before the canvas's own
    // listeners, whichever element has the focus.
    val window = val::global("window");
    for (const char *type : {"keydown", "keyup"})
        window.call<void>("addEventListener", val(type), val::module_property("quoraveTakeKey"), val(true));
}

} // namespace quorave

EMSCRIPTEN_BINDINGS(quorave_browser_keys)
{
    emscripten::function("quoraveTakeKey", &quorave::takeKey);
}
