/*
 * Registers the office cost-account listing report class for loading.
 */
#include "costs/vLumORCustoEscrit/vLumORCustoEscrit.h"
#include "frame/kpxBaseDllReg.h"

VLUM_REGISTRAR_CLASSE(TvLumORCustoEscrit)
