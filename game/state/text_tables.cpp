/*
 * Fills the rows of the text tables from JSON and picks a row's text by language number. Both row
 * types have the same column names, so the templates serve either, and the chat reader adds its
 * four extra fields.
 */
#include "game/state/text_tables.h"

using record_json::Json;
using record_json::Read;

namespace {

template <class Row>
const std::string& PickColumn(const Row& r, int language) {
  // Ge, Ru, Fr and Rok are loaded but not chosen here, so language 3 yields En. The result refers
  // into the row and is valid only as long as the row.
  switch (language) {
    case 1:
      return r.Ch;
    case 6:
      return r.Ja;
    default:
      return r.En;
  }
}

template <class Row>
void ReadColumns(const Json& j, Row& r) {
  Read(j, "ID", r.ID);
  Read(j, "Ch", r.Ch);
  Read(j, "En", r.En);
  Read(j, "Ge", r.Ge);
  Read(j, "Ru", r.Ru);
  Read(j, "Fr", r.Fr);
  Read(j, "Ja", r.Ja);
  Read(j, "Rok", r.Rok);
}

}  // namespace

const std::string& LanguageModel::Column(int language) const {
  return PickColumn(*this, language);
}
const std::string& ChatText::Column(int language) const {
  return PickColumn(*this, language);
}

void from_json(const Json& j, LanguageModel& m) {
  ReadColumns(j, m);
}

void from_json(const Json& j, ChatText& c) {
  ReadColumns(j, c);
  Read(j, "RoleID", c.RoleID);
  Read(j, "Des", c.Des);
  Read(j, "FaceType", c.FaceType);
  Read(j, "Shake", c.Shake);
}

void from_json(const Json& j, LanguageData& d) {
  record_json::ReadRows(j, "LanguageText", d.LanguageText);
}

void from_json(const Json& j, ChatsData& d) {
  record_json::ReadRows(j, "ChatsText", d.ChatsText);
  record_json::ReadRows(j, "ChatsText2", d.ChatsText2);
  record_json::ReadRows(j, "ChatsText3", d.ChatsText3);
}
