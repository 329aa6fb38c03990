/*
 * Reports the accounting entry filter as active only when the host global kGlobalFiltroLcto, with
 * its surrounding blanks trimmed, is "1".
 */
#include "platform/accounting/Nctbsfuncoes_u.h"

#include "platform/datamodules/nDMDBXDataModel.h"

namespace Nctbsfuncoes_u {

bool FiltroLctoCtbAtivo(TDateTime) { return Trim(nDMDBXDataModel::Global(kGlobalFiltroLcto)) == "1"; }

}  // namespace Nctbsfuncoes_u
