/*
 * Prints a fixed-cost listing. The title comes from pData, then each row of the main data set gets
 * an optional callback, section 8 and a progress step, in order from the first row.
 */
#include "costs/shared/ListagemCustoFixo.h"

void ImprimirListagemCustoFixo(TkpxBaseDll& relatorio, const std::string& titulo,
                               const std::function<void()>& antesDaLinha) {
    TnClientDataSet& dados = *relatorio.DataSet();
    dados.First();
    const int total = dados.RecordCount();
    const TDateTime competencia = StrToDate(relatorio.RepParam("pData"));
    relatorio.RepObjCaption("titulo", titulo + " - " + FormatDateTime("mm/yyyy", competencia));
    int contador = 0;
    while (!dados.Eof()) {
        if (antesDaLinha) antesDaLinha();
        relatorio.RepPrintSection(8);
        relatorio.RepShowProgress(++contador, total);
        dados.Next();
    }
}
