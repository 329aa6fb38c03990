/*
 * Marks one movement line as done or not done, writing "X" in one mark and clearing the other, and
 * counts the line into its group.
 */
#include "registers/shared/SituacaoMovimentoTarefa.h"

namespace {

constexpr const char* kMarca = "X";

void escrever(TkpxBaseDll& relatorio, const TnMarcasSituacao& marcas, const std::string& destino, bool marcada) {
    if (marcas.Legendas)
        relatorio.RepObjCaption(destino, marcada ? kMarca : "");
    else
        relatorio.RepParam(destino, marcada ? kMarca : " ");
}

}  // namespace

void ContarSituacaoTarefa(TkpxBaseDll& relatorio, const TnMarcasSituacao& marcas, bool feita,
                          TnContadoresSituacao& contadores) {
    escrever(relatorio, marcas, marcas.Sim, feita);
    escrever(relatorio, marcas, marcas.Nao, !feita);
    // One counter grows per call, so Feitas + NaoFeitas is the number of lines since the last
    // Zerar.
    if (feita)
        ++contadores.Feitas;
    else
        ++contadores.NaoFeitas;
}
