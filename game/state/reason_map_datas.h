/*
 * Declares one reason cell and the list that holds the cells by shared pointer, with the JSON
 * functions that record_json's templates call for them.
 */
#pragma once
// The reason cells of the save "ReasonsMapData" (read at start, never written).
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct ReasonMapData {
  struct Vector2 {
    float x = 0;
    float y = 0;
  };
  std::string reasonID;
  bool canTouch = false;
  int reasonLv = 0;
  Vector2 gridPos;
  int parentItemReasonID = 0;
};

class ReasonMapDatas {
 public:
  std::vector<std::shared_ptr<ReasonMapData>> reasonMapDatas;
  // No id index is kept beside the rows, so there is nothing to rebuild after a read.
  void Init() {}
};

void to_json(record_json::Json& j, const ReasonMapData& r);
void from_json(const record_json::Json& j, ReasonMapData& r);
void to_json(record_json::Json& j, const ReasonMapDatas& d);
void from_json(const record_json::Json& j, ReasonMapDatas& d);
