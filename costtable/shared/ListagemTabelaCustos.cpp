/*
 * Implements the listing helpers: set look-up through the cost module, the table's number format,
 * the column titles, the grand-total line and the percentage base read on first use.
 */
#include "costtable/shared/ListagemTabelaCustos.h"

#include "costtable/shared/ModuloCustos.h"
#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"

TnClientDataSet& TnListagemTabelaCustos::Conjunto(const std::string& nome) const {
    return ConjuntoModuloCustos(modulo, nome);
}

// Groups thousands and always shows two decimals with at least one integer digit; the separators
// come from the locale's format settings.
std::string ValorTabela(double valor) { return FormatFloat("#,###,##0.00", valor); }

void TnListagemTabelaCustos::Cabecalhos(const std::string& primeiro, const std::string& segundo, const std::string& terceiro) {
    Legenda("Cabecalho1", primeiro);
    Legenda("Cabecalho2", segundo);
    Legenda("Cabecalho3", terceiro);
}

void TnListagemTabelaCustos::ImprimirTotalGeral(const std::string& rotulo, double total) {
    Legenda("DescrTotalGeral", rotulo);
    Legenda("TotalGeral", ValorTabela(total));
    Imprimir(14);
}

std::string TnBasePercentual::Percentual(double valor) {
    // The parameter is read once per object, at the first percentage; later changes to it are not
    // seen by that object.
    if (!lida_) {
        base_ = StrToFloat(modulo_.Param(parametro_));
        lida_ = true;
    }
    return ValorTabela(Nutil::Dividir(valor, base_) * 100);
}
