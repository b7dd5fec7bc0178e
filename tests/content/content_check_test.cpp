// The content check: the fixtures pass, and every kind of fault in a content
// folder is named with its file and entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "src/content/content_check.h"
#include "store_harness.h"

namespace marrowlark {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::FixtureContent;
using testing::FixtureContentMulti;
using testing::TempDir;

// Runs the content check over fixture folders and over damaged copies of them, and compares the
// report with the expected text. The damaged copies come from BrokenContent: it reads the
// content-multi JSON into memory, a test edits it there, and Run or Check writes it to a fresh
// folder before the check reads that folder. BreakCases pairs one edit with the start of one line
// the check has to report. The tests after that table look at the whole printed report and at the
// return value, which is 0 for good content and 1 for faults.
TEST(ContentCheckTest, FixedRoundQuotaByLevelId) {
  struct Case {
    const char* id;
    int abcd, tf, guess;
  };
  // guessing.level10 and guessing.level11 are here because they begin with "guessing.level1":
  // matching by prefix would give them 6/4/0 instead of 5/3/2. The id "other" shows that an id
  // with no quota of its own also gets 5/3/2.
  const Case cases[] = {
      {"guessing.level1", 6, 4, 0}, {"guessing.level2", 6, 3, 1},  {"guessing.level3", 5, 3, 2},
      {"guessing.level11", 5, 3, 2}, {"guessing.level10", 5, 3, 2}, {"mixed.sublevel1", 6, 4, 0},
      {"other", 5, 3, 2},
  };
  for (const Case& c : cases) {
    const FixedRoundQuota q = FixedRoundQuotaFor(c.id);
    EXPECT_EQ(q.textAbcd, c.abcd) << c.id;
    EXPECT_EQ(q.trueFalse, c.tf) << c.id;
    EXPECT_EQ(q.guess, c.guess) << c.id;
    // A round has ten questions however they are split: 6+4+0, 6+3+1 or 5+3+2.
    EXPECT_EQ(q.textAbcd + q.trueFalse + q.guess, 10) << c.id;
  }
}

TEST(ContentCheckTest, TheFixturesPass) {
  // Each content folder is checked against its own images folder, with a new output stream per
  // pass so that one report cannot satisfy the other's search.
  for (const auto& [content, images] : {std::pair{FixtureContent(), FixtureContent() / "images"},
                                        std::pair{FixtureContentMulti(), FixtureContentMulti() / "images"}}) {
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(content, images, out), 0) << out.str();
    EXPECT_NE(out.str().find("is fine"), std::string::npos);
  }
}

// A copy of content-multi (with its pictures) as JSON, changed by a case and
// written to a fresh folder.
class BrokenContent {
 public:
  // Only the .json files are held in memory. The pictures are copied to disk at once, because
  // cases delete or overwrite them there through images() before the JSON is written.
  BrokenContent() {
    for (const auto& e : fs::directory_iterator(FixtureContentMulti()))
      if (e.path().extension() == ".json")
        files_[e.path().filename().string()] = json::parse(*testing::ReadText(e.path()));
    fs::copy(FixtureContentMulti() / "images", dir_.path() / "images");
  }
  // Uses at(), so a mistyped file name in a case throws instead of quietly adding a new, empty
  // file to the folder.
  json& operator[](const std::string& file) { return files_.at(file); }
  json& Questions(const std::string& file) { return files_.at(file)["questions"]; }
  // The first top-level category, whose id in the fixture is "guessing"; its children are the
  // levels the cases change by index.
  json& Trivia() { return files_.at("categories.json")["categories"][0]; }
  // Has to run before the first Write: that only writes what is in the map and does not delete a
  // file already on disk.
  void Remove(const std::string& file) { files_.erase(file); }
  fs::path images() const { return dir_.path() / "images"; }
  void Write() {
    for (const auto& [name, j] : files_) testing::WriteText(dir_.path() / name, j.dump(2));
  }

  // Writes the edits out first, then returns the check's own result and leaves the printed report
  // in out.
  int Run(std::ostream& out) {
    Write();
    return RunContentCheck(dir_.path(), images(), out);
  }

  // Like Run, but asks CheckContent for the problems themselves and returns one string for each,
  // in the order they were found.
  std::vector<std::string> Check() {
    Write();
    std::vector<std::string> lines;
    const ContentProblems problems = CheckContent(dir_.path(), images());
    for (const ContentProblem& p : problems.all()) lines.push_back(p.ToString());
    return lines;
  }

 private:
  TempDir dir_;
  // Keyed by file name with its extension, such as "categories.json".
  std::map<std::string, json> files_;
};

struct BreakCase {
  const char* name;
  std::function<void(BrokenContent&)> change;
  std::string line;  // a line the check must print
};

// The edits rely on the positions, ids and uuids in the content-multi fixture, so reordering that
// fixture breaks them. For example, giving questions[3] of the true/false file id 1 clashes with
// questions[0], which already has it. In the chain case the third level is set to 5 points, so no
// level is left at 3 and the report names guessing.level4, at 4, as the next one.
std::vector<BreakCase> BreakCases() {
  return {
      {"a missing file", [](BrokenContent& c) { c.Remove("textGuessQuestions.json"); },
       "textGuessQuestions.json: missing"},
      {"not JSON",
       [](BrokenContent& c) { c["pickEarliestQuestions.json"] = "just a text"; },
       "pickEarliestQuestions.json: is a text, not an object"},
      {"a uuid used twice",
       [](BrokenContent& c) { c.Questions("textGuessQuestions.json")[0]["uuid"] = "fx-abcd-l1-01"; },
       "textGuessQuestions.json: questions[0] \"fx-abcd-l1-01\": uuid \"fx-abcd-l1-01\" is also used by "
       "textAbcdQuestions.json questions[0] \"fx-abcd-l1-01\""},
      {"a question number used twice in a file",
       [](BrokenContent& c) { c.Questions("textTrueFalseQuestions.json")[3]["id"] = 1; },
       "textTrueFalseQuestions.json: questions[3] \"fx-tf-l1-04\": id 1 is also used by questions[0] "
       "\"fx-tf-l1-01\""},
      {"a category that does not exist",
       [](BrokenContent& c) { c.Questions("textAbcdQuestions.json")[2]["category"] = "guessing.level9"; },
       "textAbcdQuestions.json: questions[2] \"fx-abcd-l1-03\": category \"guessing.level9\" is not in "
       "categories.json"},
      {"the wrong answerType for the file",
       [](BrokenContent& c) { c.Questions("imageTrueFalseQuestions.json")[0]["answerType"] = "text_abcd"; },
       "imageTrueFalseQuestions.json: questions[0] \"fx-img-tf-07\": answerType is \"text_abcd\"; every question "
       "of this file needs \"tf\""},
      {"a misspelt key",
       [](BrokenContent& c) {
         json& a = c.Questions("textAbcdQuestions.json")[0]["answer"];
         // The value is copied to the misspelt key before the right key is erased, so the text
         // stays and only its name is wrong.
         a["moreinfo"] = a["moreInfo"];
         a.erase("moreInfo");
       },
       "textAbcdQuestions.json: questions[0] \"fx-abcd-l1-01\" answer: unknown key \"moreinfo\""},
      {"a right answer outside the options",
       [](BrokenContent& c) { c.Questions("textAbcdQuestions.json")[1]["answer"]["correctAnswer"] = 4; },
       "textAbcdQuestions.json: questions[1] \"fx-abcd-l1-02\" answer: correctAnswer 4 is not one of its options"},
      {"too few typed questions for a level's round",
       [](BrokenContent& c) {
         json& list = c.Questions("textGuessQuestions.json");
         // The remaining questions are gathered in a second array and put back at the end, so
         // nothing is erased from the list while it is being walked. Dropping these three leaves
         // guessing.level3 with 1 typed question, below its quota of 2.
         json kept = json::array();
         for (const json& q : list)
           if (q["uuid"] != "fx-guess-l3-01" && q["uuid"] != "fx-guess-l3-02" && q["uuid"] != "fx-guess-l3-03")
             kept.push_back(q);
         list = kept;
       },
       "categories.json: guessing > guessing.level3: holds 1 guess questions; a round plays 2"},
      {"an id used twice in the tree",
       [](BrokenContent& c) { c.Trivia()["categories"][3]["id"] = "guessing.level3"; },
       "categories.json: guessing > guessing.level3: id \"guessing.level3\" is used by an earlier category too"},
      {"a broken chain of fixed levels",
       [](BrokenContent& c) { c.Trivia()["categories"][2]["categoryPointsNeeded"] = 5; },
       "categories.json: guessing: the chain of levels breaks: no level has categoryPointsNeeded 3 (the next is "
       "\"guessing.level4\" with 4)"},
      {"no always-open first level",
       [](BrokenContent& c) {
         c.Trivia()["categories"][0]["id"] = "guessing.first";
         // The questions have to follow the renamed level, or they would also be reported for
         // naming a category that is not in the tree.
         for (json& q : c.Questions("textAbcdQuestions.json"))
           if (q["category"] == "guessing.level1") q["category"] = "guessing.first";
       },
       "categories.json: no category \"guessing.level1\", the level that is open from the start"},
      {"a colour that is not a colour", [](BrokenContent& c) { c.Trivia()["categoryColor"] = "yellow"; },
       "categories.json: guessing: categoryColor \"yellow\" is not \"#\" and six hex digits"},
      {"an unknown type",
       [](BrokenContent& c) { c["categories.json"]["categories"][1]["type"] = "mixed_container"; },
       "categories.json: mixed: unknown type \"mixed_container\""},
      {"a picture level with eight questions",
       [](BrokenContent& c) { c.Questions("imageTrueFalseQuestions.json").erase(0); },
       "categories.json: pictures > pictures.level1: holds 8 questions; a picture level holds 9"},
      {"a missing picture",
       [](BrokenContent& c) { fs::remove(c.images() / "fixture_pic5.png"); },
       "imageTextAbcdQuestions.json: questions[1] \"fx-img-abcd-05\": picture \"fixture_pic5.png\" is not in"},
      {"a missing level picture",
       [](BrokenContent& c) { c["categories.json"]["categories"][2]["categories"][0]["categoryImage"] = "nope"; },
       "categories.json: pictures > pictures.level1: picture \"nope.png\" is not in"},
      {"a picture that does not decode",
       [](BrokenContent& c) { testing::WriteText(c.images() / "fixture_pic2.png", "not a png"); },
       "images/fixture_pic2.png: cannot be decoded as a picture (used by imageGuessQuestions.json questions[1] "
       "\"fx-img-guess-02\")"},
      {"an empty typed answer",
       [](BrokenContent& c) { c.Questions("imageGuessQuestions.json")[2]["answer"]["correctAnswer"] = " "; },
       "imageGuessQuestions.json: questions[2] \"fx-img-guess-03\" answer: \"correctAnswer\" is empty"},
  };
}

TEST(ContentCheckTest, EveryFaultIsNamedWithItsFileAndEntry) {
  for (const BreakCase& c : BreakCases()) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so one case's damage cannot reach the next.
    BrokenContent content;
    c.change(content);
    const std::vector<std::string> lines = content.Check();
    // rfind with position 0 only matches at the start of a line. That lets an expected line stop
    // early, as the ones ending in "is not in" do, and other problems caused by the same edit do
    // no harm.
    const bool found = std::any_of(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.rfind(c.line, 0) == 0; });
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    EXPECT_TRUE(found) << "expected a line starting with\n  " << c.line << "\ngot:" << all;
  }
}

TEST(ContentCheckTest, RunContentCheckPrintsEveryProblemAndFails) {
  BrokenContent content;
  // Takes three questions away from guessing.level1, which leaves it 5 where its round needs 6.
  for (int i : {0, 1, 2}) content.Questions("textAbcdQuestions.json")[i]["category"] = "nowhere";
  std::ostringstream out;
  // The result is 1 although there are four problems: it signals failure and is not a count.
  EXPECT_EQ(content.Run(out), 1);
  const std::string text = out.str();
  // Each question is named, and the level that lost them is short of its quota.
  for (const char* uuid : {"fx-abcd-l1-01", "fx-abcd-l1-02", "fx-abcd-l1-03"})
    EXPECT_NE(text.find(std::string("\"") + uuid + "\": category \"nowhere\""), std::string::npos) << uuid;
  EXPECT_NE(text.find("categories.json: guessing > guessing.level1: holds 5 text_abcd questions; a round plays 6\n"),
            std::string::npos)
      << text;
  // Three questions with an unknown category and one level short of its quota make 4.
  EXPECT_NE(text.find("content check: 4 problems in "), std::string::npos) << text;
}

TEST(ContentCheckTest, AMissingFolderIsAProblemNotACrash) {
  TempDir empty;
  std::ostringstream out;
  // Neither path exists, since nothing was created inside the temporary folder. The check still
  // has to return 1 and print a report instead of throwing.
  EXPECT_EQ(RunContentCheck(empty.path() / "nothing-here", empty.path() / "images", out), 1);
  EXPECT_NE(out.str().find("categories.json: missing"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("problems in"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace marrowlark
