#pragma once

// Tables that are only reached by id, for their base fields.

#include "data/rows/ConfigRow.h"

namespace game {

struct AuxDataARow : ConfigRow {};
struct AuxDataBRow : ConfigRow {};
struct AuxDataCRow : ConfigRow {};
struct AuxDataDRow : ConfigRow {};
struct AuxDataERow : ConfigRow {};
struct AuxDataFRow : ConfigRow {};
struct AuxDataGRow : ConfigRow {};
struct AuxDataHRow : ConfigRow {};
struct AuxDataIRow : ConfigRow {};
struct AuxDataJRow : ConfigRow {};
struct AuxDataKRow : ConfigRow {};
struct AuxDataLRow : ConfigRow {};
struct AuxDataMRow : ConfigRow {};
/// An ability shown in a tip.
struct AuxDataNRow : ConfigRow {};
using AbilityRow = AuxDataNRow;
struct AuxDataORow : ConfigRow {};
struct AuxDataPRow : ConfigRow {};
struct AuxDataQRow : ConfigRow {};
struct AuxDataRRow : ConfigRow {};
struct AuxDataSRow : ConfigRow {};
struct AuxDataTRow : ConfigRow {};

}  // namespace game
