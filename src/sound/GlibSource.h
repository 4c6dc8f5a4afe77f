#pragma once

#include <glib.h>

namespace quorave {

// Takes a source off its main loop, lets it go, and forgets it.
inline void dropSource(GSource *&source)
{
    if (!source)
        return;
    g_source_destroy(source);
    g_source_unref(source);
    source = nullptr;
}

} // namespace quorave
