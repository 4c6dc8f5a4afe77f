# The game as a web page's program (included by the top-level CMakeLists.txt
# when building with emscripten): quorave.js and quorave.wasm, which the page
# (packaging/web/) loads; scripts/web/build.sh makes the site of them.

# Small first: optimised for size at the link too, where binaryen's wasm-opt
# runs over the whole program.
target_link_options(quorave PRIVATE -Oz)
# The runtime never makes code of strings (no eval, no new Function), so
# that the page's security policy can forbid it.
target_link_options(quorave PRIVATE "SHELL:-s DYNAMIC_EXECUTION=0")
# The page writes the fonts into the program's file system before it starts,
# and holds the start until they are there.
set_target_properties(quorave PROPERTIES
  QT_WASM_EXTRA_EXPORTED_METHODS "FS,addRunDependency,removeRunDependency"
  # What the game needs with its windows drawn; it grows if ever it needs more.
  QT_WASM_INITIAL_MEMORY "33554432")
