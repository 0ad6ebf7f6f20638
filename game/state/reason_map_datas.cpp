/*
 * Maps the reason cells to and from JSON, with the grid position as a nested object of x and y.
 * The names written and read must stay the same on both sides, since an unknown name is ignored
 * without an error.
 */
#include "game/state/reason_map_datas.h"

using record_json::Json;
using record_json::Read;

void to_json(Json& j, const ReasonMapData& r) {
  j = Json{{"reasonID", r.reasonID},
           {"canTouch", r.canTouch},
           {"reasonLv", r.reasonLv},
           {"gridPos", Json{{"x", r.gridPos.x}, {"y", r.gridPos.y}}},
           {"parentItemReasonID", r.parentItemReasonID}};
}

void from_json(const Json& j, ReasonMapData& r) {
  Read(j, "reasonID", r.reasonID);
  Read(j, "canTouch", r.canTouch);
  Read(j, "reasonLv", r.reasonLv);
  // A gridPos that is missing or not an object is skipped, so the position stays (0, 0) instead of
  // failing the whole record.
  if (auto it = j.find("gridPos"); it != j.end() && it->is_object()) {
    Read(*it, "x", r.gridPos.x);
    Read(*it, "y", r.gridPos.y);
  }
  Read(j, "parentItemReasonID", r.parentItemReasonID);
}

void to_json(Json& j, const ReasonMapDatas& d) {
  j = Json{{"reasonMapDatas", record_json::WriteRows(d.reasonMapDatas)}};
}

void from_json(const Json& j, ReasonMapDatas& d) {
  record_json::ReadRows(j, "reasonMapDatas", d.reasonMapDatas);
}
