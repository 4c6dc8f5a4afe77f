#pragma once

namespace quorave::fuzzing {

// Makes any warning of Qt's a broken promise: the game's readers take
// whatever text comes without Qt complaining of what they passed it (a
// file name holding a NUL, an argument missing ...). Called once, first.
void failOnQtWarnings();

} // namespace quorave::fuzzing
