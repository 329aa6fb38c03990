/*
 * Gives the display name of a module from a table indexed from zero, and titles the analytic
 * reports with the competence pCompet.
 */
#include "costs/shared/ControleCusto.h"

#include "platform/office/Nutilpersonal.h"

std::string NomeModuloControle(int modulo) { return Nutilpersonal::STR_nPerModulo[modulo - 1]; }

void TitularControleAnalitico(TkpxBaseDll& relatorio, const std::string& inicio) {
    const TDateTime competencia = StrToDate(relatorio.RepParam("pCompet"));
    relatorio.RepObjCaption("titulo", inicio + FormatDateTime("mm/yyyy", competencia) + " - Analítico");
}
