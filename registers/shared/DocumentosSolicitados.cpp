/*
 * Decides row by row what a requested-documents listing shows: the constructor turns the parameter
 * texts into a wanted Solicitado value and two flags, and Listada checks each current row against
 * them, keeping the last 0 or 1 it read.
 */
#include "registers/shared/DocumentosSolicitados.h"

#include <vector>

#include "platform/util/Nutil.h"

TnFiltroSolicitados::TnFiltroSolicitados(const TnClientDataSet& dados, const std::string& pEnviada,
                                         const std::string& pDocto, const std::string& colunaDataSolic)
    : solicitado_(*dados.FieldByName("Solicitado")),
      dataSolic_(*dados.FieldByName(colunaDataSolic)),
      somentePendentes_(pDocto != "1") {
    const std::vector<std::string> itens = Nutil::StrToStrArray(pEnviada, ";");
    if (!itens.empty() && itens.front() == " ") todos_ = true;
    int64_t soma = 0;
    for (const std::string& item : itens) soma += StrToIntDef(item, 0);
    switch (soma) {
        case 0:
        case 1: desejado_ = true; break;
        case 2: desejado_ = false; break;
        case 3:
            desejado_ = true;
            todos_ = true;
            break;
        default: break;
    }
}

bool TnFiltroSolicitados::Listada() {
    switch (solicitado_.AsInteger()) {
        case 1: valorLinha_ = true; break;
        case 0: valorLinha_ = false; break;
        default: break;
    }
    // The pending check runs first, so a row with a request date is hidden even when all rows are
    // chosen.
    if (somentePendentes_ && !dataSolic_.IsNull()) return false;
    return todos_ || valorLinha_ == desejado_;
}
