// Checks every table of the shipped content: it maps, ids are unique, and
// every id a row names exists. Content authors run into these before the
// game does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <set>

#include "engine/table_fragments.h"
#include "game/state/case_back_data.h"
#include "game/state/chat_ids.h"
#include "game/state/close_case_data.h"
#include "game/state/clues_data.h"
#include "game/state/config_interstitial_ad.h"
#include "game/state/guess_data.h"
#include "game/state/normal_show_role.h"
#include "game/state/reasons_data.h"
#include "game/state/role_datas.h"
#include "game/state/text_split.h"
#include "game/state/text_tables.h"
#include "game/state/ticket_data_config.h"
#include "game/state/tip_data.h"
#include "state_fixture.h"

namespace {

using Json = record_json::Json;

// Gathers every problem as a line of text instead of stopping at the first, so one run shows an
// author all that is wrong. Load and Map record the reason and return nullopt, which makes the
// caller skip that table. Unique fills the id sets that Known later looks names up in.
struct Checker {
  std::string folder;
  std::vector<std::string> problems;

  // Returns the parsed table only if it is an object whose root key holds an array, so callers can
  // iterate over the root without further checks. Otherwise exactly one problem is recorded,
  // starting with the table's name.
  std::optional<Json> Load(const std::string& name, const std::string& root) {
    std::string why;
    auto text = engine::table_fragments::Read(folder, name, &why);
    if (!text) {
      // An empty reason means that the reader found nothing to explain, which is reported as a
      // missing table.
      problems.push_back(name + ": " + (why.empty() ? "missing" : why));
      return std::nullopt;
    }
    try {
      Json j = Json::parse(*text);
      if (!j.is_object() || !j.contains(root) || !j[root].is_array()) {
        problems.push_back(name + ": no array " + root);
        return std::nullopt;
      }
      return j;
    } catch (const std::exception& e) {
      problems.push_back(name + ": " + e.what());
      return std::nullopt;
    }
  }

  template <class T>
  std::optional<T> Map(const std::string& name, const std::string& root) {
    // Two stages with separate messages: Load catches bad JSON and a wrong root, and the
    // conversion below catches columns of the wrong type. A Clues row with AnalyzeTime set to the
    // text long passes the first and is reported by the second as a row that does not map.
    auto j = Load(name, root);
    if (!j) return std::nullopt;
    try {
      T record;
      from_json(*j, record);
      return record;
    } catch (const std::exception& e) {
      problems.push_back(name + ": row does not map: " + e.what());
      return std::nullopt;
    }
  }

  // Registers and tests in one step: insert reports false when the id is already in the set, so
  // for G1001 twice the second row is the one recorded. An empty id is recorded but never enters
  // the set.
  void Unique(const std::string& table, std::set<std::string>& seen, const std::string& id) {
    if (id.empty())
      problems.push_back(table + ": a row without id");
    else if (!seen.insert(id).second)
      problems.push_back(table + ": repeated id " + id);
  }

  void Known(const std::string& where, const std::set<std::string>& ids, const std::string& id) {
    // An empty id counts as naming nothing and passes, so optional columns need no special case at
    // the call sites.
    if (!id.empty() && !ids.count(id)) problems.push_back(where + " names unknown id " + id);
  }
};

// The order of the blocks matters: a set has to be full before rows that name its ids are checked.
// Where the tables refer to each other, or the target loads later, the rows are kept in a vector
// and checked afterwards. A table that fails to load leaves its set empty, so rows naming its ids
// are reported as well.
std::vector<std::string> CheckContent(const std::string& folder) {
  Checker c{folder, {}};
  std::set<std::string> texts, lines, roles, clues, reasons, guesses, paragraphs;

  if (auto t = c.Map<LanguageData>("LanguageText", "LanguageText"))
    for (auto& r : t->LanguageText) {
      c.Unique("LanguageText", texts, r->ID);
      if (r->Ch.empty() || r->En.empty() || r->Ja.empty())
        c.problems.push_back("LanguageText " + r->ID + ": a language is missing");
    }
  // Kept for later because a line names its speaker, and the roles are not loaded yet.
  std::vector<std::shared_ptr<ChatText>> chatLines;
  for (const char* name : {"ChatsText", "ChatsText2", "ChatsText3"})
    if (auto t = c.Map<ChatsData>(name, name))
      for (auto* rows : {&t->ChatsText, &t->ChatsText2, &t->ChatsText3})
        for (auto& r : *rows) {
          // Interface texts and chat lines share one key space.
          if (texts.count(r->ID))
            c.problems.push_back(std::string(name) + ": id of an interface text " + r->ID);
          // The set is shared by the three chat tables, so an id used in both ChatsText and
          // ChatsText2 is reported as repeated.
          c.Unique(name, lines, r->ID);
          if (r->Ch.empty() || r->En.empty() || r->Ja.empty())
            c.problems.push_back(std::string(name) + " " + r->ID + ": a language is missing");
          chatLines.push_back(r);
        }

  if (auto t = c.Map<RoleDatas>("RoleData", "RoleData"))
    for (auto& r : t->RoleData) {
      c.Unique("RoleData", roles, r->ID);
      for (auto* id : {&r->NameID, &r->Description, &r->Job}) c.Known("role " + r->ID, texts, *id);
    }
  // Possible only now that the role set is filled.
  for (auto& line : chatLines) c.Known("chat line " + line->ID, roles, line->RoleID);

  if (auto t = c.Map<ReasonsData>("Reasons", "Reasons"))
    for (auto& r : t->Reasons) {
      c.Unique("Reasons", reasons, r->ID);
      c.Known("reason " + r->ID, texts, r->NameID);
      c.Known("reason " + r->ID, texts, r->DescribeID);
    }

  // Paragraphs name clues and clues name paragraphs. The ids are collected here, and the names
  // inside the rows are checked once the clues are loaded too.
  std::vector<std::shared_ptr<ChatIdData>> paras;
  for (const char* name : {"ChatIDs", "ChatIDs2", "ChatIDs3"})
    if (auto t = c.Map<JsonChatIDs>(name, name))
      for (auto* rows : {&t->ChatIDs, &t->ChatIDs2, &t->ChatIDs3})
        for (auto& p : *rows) {
          c.Unique("ChatIDs", paragraphs, p->ID);
          // Recording the problem does not drop the row; it is still kept and checked below.
          if (p->ChatID.size() != 1)
            c.problems.push_back("paragraph " + p->ID + ": needs one line list");
          paras.push_back(p);
        }

  std::vector<std::shared_ptr<GuessDataInfo>> guessRows;
  if (auto t = c.Map<JsonGuessData>("GuessData", "GuessData"))
    for (auto& g : t->GuessData) {
      c.Unique("GuessData", guesses, g->GuessID);
      guessRows.push_back(g);
    }

  // Comes after texts, roles, reasons, paragraphs and guesses, since a clue row can name an id
  // from each of them.
  if (auto t = c.Map<CluesData>("Clues", "Clues"))
    for (auto& r : t->Clues) {
      c.Unique("Clues", clues, r->ID);
      c.Known("clue " + r->ID, texts, r->NameID);
      // The description can consist of several text ids, and each one is looked up by itself.
      for (auto& part : r->DescribeParts()) c.Known("clue " + r->ID, texts, part);
      c.Known("clue " + r->ID, roles, r->RoleID);
      c.Known("clue " + r->ID, reasons, r->ReasonID);
      c.Known("clue " + r->ID, paragraphs, r->ChatID);
      c.Known("clue " + r->ID, guesses, r->GuessID);
    }

  for (auto& p : paras) {
    // front() on an empty list is undefined, and a row with no line list does get this far. If a
    // row has more than one list, the lines of the first are checked.
    if (!p->ChatID.empty())
      for (auto& line : SplitText(p->ChatID.front(), ';'))
        c.Known("paragraph " + p->ID, lines, line);
    // Roles are nested lists, groups split at semicolons and members at commas: R1,R2;R3 gives R1,
    // R2 and R3.
    for (auto& part : SplitText(p->RoleID, ';'))
      for (auto& role : SplitText(part, ',')) c.Known("paragraph " + p->ID, roles, role);
    c.Known("paragraph " + p->ID, guesses, p->GuessID);
    for (auto& clue : SplitText(p->ClueID, ';')) c.Known("paragraph " + p->ID, clues, clue);
    // A paragraph may name another one, even one from a later table, because the set already holds
    // the ids of all three.
    c.Known("paragraph " + p->ID, paragraphs, p->Call);
  }

  for (auto& g : guessRows) {
    c.Known("guess " + g->GuessID, texts, g->GuessName);
    c.Known("guess " + g->GuessID, texts, g->GuessDescription);
    // Each slot names a reason, the reasons offered as choices, and the paragraph in
    // CReasonErrChatID. The slot's columns are checked separately, so one slot can add several
    // problems.
    for (auto& slot : g->GuessNeedReasons) {
      c.Known("guess " + g->GuessID, reasons, slot.ReasonID);
      for (auto& r : slot.ChoiceReasonIDS) c.Known("guess " + g->GuessID, reasons, r);
      c.Known("guess " + g->GuessID, paragraphs, slot.CReasonErrChatID);
    }
  }

  std::set<std::string> cases;
  if (auto t = c.Map<CloseCaseData>("CloseCase", "CloseCase"))
    for (auto& cc : t->CloseCase) {
      c.Unique("CloseCase", cases, cc->ID);
      // rfind with position 0 can match only at the start, so this is a prefix test: CC1001
      // passes, while XCC1001 is recorded. What follows the prefix is not examined.
      if (cc->ID.rfind("CC100", 0) != 0)
        c.problems.push_back("CloseCase " + cc->ID + ": not CC100 + number");
      for (auto& f : cc->Flows) {
        for (auto* p : {&f.CaseChatID, &f.GuessErrChatID, &f.GuessSucChatID})
          c.Known("accusation " + cc->ID, paragraphs, *p);
        // A GuessID containing Role is not looked up among the guesses; other values must be guess
        // ids.
        if (f.GuessID.find("Role") == std::string::npos)
          c.Known("accusation " + cc->ID, guesses, f.GuessID);
        c.Known("accusation " + cc->ID, texts, f.AskContent);
      }
    }

  std::set<std::string> missions;
  if (auto t = c.Map<NormalShowRole>("DefaultRole", "DefaultRole"))
    for (auto& r : t->DefaultRole) {
      c.Unique("DefaultRole", missions, r->ID);
      for (auto& id : r->RoleIDS) c.Known("default roles " + r->ID, roles, id);
    }
  std::set<std::string> reviews;
  if (auto t = c.Map<CaseBackData>("CaseBack", "CaseBack"))
    for (auto& r : t->CaseBack) {
      c.Unique("CaseBack", reviews, r->ID);
      c.Known("case review " + r->ID, texts, r->CaseName);
      c.Known("case review " + r->ID, texts, r->Des);
      for (auto& id : r->Roles) c.Known("case review " + r->ID, roles, id);
    }

  std::set<std::string> tips, words;
  // The numeric id is turned into text, 1005 into the string 1005, so that it can be compared with
  // the ids of Tipsword, which are strings.
  if (auto t = c.Map<TipData>("TipConsume", "TipConsume"))
    for (auto& r : t->TipConsume) c.Unique("TipConsume", tips, std::to_string(r->ID));
  // Read as plain JSON with no record type. value() returns the empty default for an absent
  // column, so an absent text and an empty one give the same problem.
  if (auto j = c.Load("Tipsword", "Tipsword"))
    for (auto& r : (*j)["Tipsword"]) {
      std::string id = r.value("ID", "");
      c.Unique("Tipsword", words, id);
      for (const char* col : {"TextCN", "TextEN", "TextJP"})
        if (r.value(col, "").empty())
          c.problems.push_back("Tipsword " + id + ": " + col + " missing");
    }
  // Checked in one direction: a hint without a text is a problem, a text without a hint is not.
  for (auto& id : tips) c.Known("hint texts", words, id);
  // For these three just the JSON and the root array are checked here; RepairAndHintContent checks
  // the ids in their rows. The root of NeedSkipTip starts with a small letter, unlike the table's
  // name.
  c.Load("NeedSkipTip", "needSkipTip");
  c.Load("FixData", "FixData");
  c.Load("FixRole", "FixRole");

  std::set<std::string> prices;
  if (auto t = c.Map<TicketDataConfig>("TicketConfig", "TicketConfig"))
    for (auto& r : t->TicketConfig) c.Unique("TicketConfig", prices, std::to_string(r->ID));
  std::set<std::string> placements;
  // Rows of this table are identified by their condition, so two rows with the same condition
  // count as a repeat.
  if (auto j = c.Load("InterstitialAdConfig", "InterstitialAdConfig"))
    for (auto& r : (*j)["InterstitialAdConfig"])
      c.Unique("InterstitialAdConfig", placements, r.value("condition", ""));

  // The rows the first case and the state store name.
  for (const char* id :
       {"SYS1032", "SYS1110", "NT001", "NT002", "NT003", "NT004", "NT005", "NT006"})
    c.Known("first case", texts, id);
  for (int id :
       {100, 101, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 118, 119, 120, 121,
        122, 123, 124, 125, 126, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 218, 219})
    c.Known("interface", texts, std::to_string(id));
  c.Known("first case", paragraphs, "S5001");
  // What each case and the room's beat into it play and name, listed in
  // case_ids/caseN.txt: an unknown paragraph would never be marked watched
  // and its gate would stay shut.
  const std::map<std::string, const std::set<std::string>*> kinds = {
      {"paragraph", &paragraphs}, {"guess", &guesses}, {"reason", &reasons}, {"clue", &clues},
      {"text", &texts},           {"case", &cases},    {"tip", &tips},       {"role", &roles}};
  namespace fs = std::filesystem;
  // The lists come from the source tree and not from the folder under test, so replaced content is
  // still held against the same ids.
  const fs::path lists = fs::path(ZK_SOURCE_DIR) / "tests/game/state/case_ids";
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(lists))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  // Directory order is unspecified; sorting keeps the order of the problems the same from run to
  // run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string kind, id;
      // Blank lines and lines starting with # are skipped. Otherwise the first word is the kind
      // and the rest are ids: clue C1 C2 looks up two clues.
      if (!(words >> kind) || kind[0] == '#') continue;
      auto set = kinds.find(kind);
      // A misspelt kind is recorded and its line dropped, so its ids cannot pass unnoticed.
      if (set == kinds.end()) {
        c.problems.push_back(file.filename().string() + ": unknown kind " + kind);
        continue;
      }
      while (words >> id) c.Known(file.stem().string(), *set->second, id);
    }
  }
  // Known() skips empty ids, so a missing required row must be caught apart.
  for (auto* needed : {&paragraphs, &guesses, &cases, &tips, &texts})
    if (needed->empty()) c.problems.push_back("a required table is empty");
  // An empty result means that the content passed.
  return c.problems;
}

std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (auto& x : v) s += x + "\n";
  return s;
}

class ShippedContentTest : public state_testing::StateTest {};

// Besides the content check, this pins the number of tables. The iterator does not descend, so
// JSON files in subfolders are not counted, nor is bundle.json. Adding or removing a table means
// changing the number below.
TEST_F(ShippedContentTest, EveryTableIsSound) {
  auto problems = CheckContent(state_testing::ShippedContent());
  EXPECT_TRUE(problems.empty()) << Join(problems);
  size_t tables = 0;
  for (auto& e : std::filesystem::directory_iterator(state_testing::ShippedContent()))
    tables += e.path().extension() == ".json" && e.path().filename() != "bundle.json";
  EXPECT_EQ(tables, 22u);
}

// Each case breaks one table of otherwise shipped content and looks for one expected message. It
// searches the joined text because a single break brings others with it: a GuessData that holds
// nothing but G1001 also makes other guess ids unknown. The empty CloseCase maps without error and
// is noticed through the case lists, which name CC1001.
TEST_F(ShippedContentTest, CheckerCatchesBrokenContent) {
  struct Case {
    const char* asset;
    std::string text;
    const char* problem;
  };
  const Case cases[] = {
      {"GuessData", R"({"GuessData":[{"GuessID":"G1001"},{"GuessID":"G1001"}]})",
       "repeated id G1001"},
      {"Clues", R"({"Clues":[{"ID":"C1","AnalyzeTime":"long"}]})", "row does not map"},
      {"Clues", R"({"Clues":[{"ID":"C1","ReasonID":"RS404"}]})", "unknown id RS404"},
      {"ChatsText", R"({"ChatsText":[{"ID":"126","Ch":"a","En":"b","Ja":"c"}]})",
       "id of an interface text 126"},
      {"LanguageText", R"({"LanguageText":[{"ID":"SYS1032","Ch":"a","En":"b"}]})",
       "a language is missing"},
      {"RoleData", R"({"RoleData":[{"NameID":"RN1001"}]})", "a row without id"},
      {"TicketConfig", "{\"TicketConfig\":", "TicketConfig: "},
      {"CloseCase", R"({"CloseCase":[]})", "unknown id CC1001"},
  };
  for (const auto& c : cases) {
    // All cases share one folder; copying the shipped files over it again overwrites what the case
    // before left under the same names.
    auto folder = ContentWith({{c.asset, c.text}});
    auto problems = CheckContent(folder);
    EXPECT_NE(Join(problems).find(c.problem), std::string::npos) << c.asset << ":\n"
                                                                 << Join(problems);
  }
}

}  // namespace
