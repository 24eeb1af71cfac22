// The lens colour and the pupil shapes: the lens colour of each client and in use, the chosen pupil
// shape, and the pupil sprites by resource path.
#pragma once
#include <string>
#include <vector>

#include "game/characters/record_json.h"
#include "game/characters/s_color_info.h"

struct S_ColorInfoPupil {
  S_ColorInfo s_colorInfo;                  // the lens colour
  int m_idSprite = 0;                       // the chosen pupil shape
  std::vector<std::string> ms_pupilSprite;  // resource path of each pupil shape

  // The path of pupil shape `_id`; "" (logged) when there is no such shape.
  std::string f_GetPupil(int _id) const;
  void f_SetPupil(int _idPupil) { m_idSprite = _idPupil; }

  bool operator==(const S_ColorInfoPupil&) const = default;
};

void to_json(RecordJson& j, const S_ColorInfoPupil& v);
void from_json(const RecordJson& j, S_ColorInfoPupil& v, RecordReader& r);
