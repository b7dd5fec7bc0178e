#pragma once

// `marrowlark save dump FILE [--pretty]` prints a save file as JSON (the form
// of the test fixtures); `marrowlark save write FILE` reads that JSON from
// standard input and writes it to FILE as the game saves (atomically, keeping
// the previous good file as FILE.bak).

#include <iosfwd>
#include <string>
#include <vector>

namespace marrowlark {

// `args` are the words after "save" (a leading "save" is skipped too), e.g.
// {"dump", "userData.dat"}. Returns 0 on success, 1 when the command fails and
// 2 for a usage error; messages go to `err`.
int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace marrowlark
