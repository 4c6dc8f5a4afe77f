#pragma once

#include <QString>

namespace quorave::page {

// What the game tells the web page it runs in (index.html), which shows or
// says it. Where the page has no use for it (a test page), nothing happens.

// Words for screen readers: the page's live region reads them out.
void announce(const QString &words);

// The program has ended, its windows gone: the page says so, with a way to
// start again, instead of an empty canvas.
void programEnded();

} // namespace quorave::page
