#pragma once

namespace quorave {

// What the platform the game runs on needs of it beyond what Qt does: on a
// desktop nothing; in a web page, the page's keys go to the game as a
// desktop's would (see BrowserKeys). Call once, after the application
// object is made.
void startPlatform();

// Ends the program, its windows already gone: on a desktop the event loop
// returns; a web page, which has no end of its own, says that the game has
// ended and offers to start it again.
void endProgram();

} // namespace quorave
