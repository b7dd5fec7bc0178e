#pragma once

// `marrowlark content check [DIR]`: validates a content folder before it ships.
//
// Checks the form of all ten files (kinds of values, missing and unknown keys,
// the type/answerType every file's records must carry), unique category ids
// and question uuids (and question numbers within a file), that every
// question's category exists, that every picture a level or question names is
// in the picture folder and decodes, that every fixed level holds enough
// questions of each kind for its round's quota, that fixed levels form a chain
// 1, 2, 3, … and that every picture level holds nine questions. Every problem
// is printed on its own line with its file and entry.

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "src/content/content_loader.h"

namespace marrowlark {

// The questions of each kind a fixed round plays from a level.
struct FixedRoundQuota {
  int textAbcd, trueFalse, guess;
};
// By the end of the level's id: "level1" 6/4/0, "level2" 6/3/1, others 5/3/2.
FixedRoundQuota FixedRoundQuotaFor(std::string_view levelId);

// The problems of a content folder (the ten JSON files) and its pictures.
ContentProblems CheckContent(const std::filesystem::path& contentDir, const std::filesystem::path& imagesDir);

// Prints every problem and a closing summary line to `out`; 0 when there is
// none, 1 otherwise.
int RunContentCheck(const std::filesystem::path& contentDir, const std::filesystem::path& imagesDir,
                    std::ostream& out);

}  // namespace marrowlark
