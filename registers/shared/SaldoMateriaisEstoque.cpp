/*
 * Sums stock movements per material in one forward pass over the report's data set, calling back
 * at each row and at each change of material.
 */
#include "registers/shared/SaldoMateriaisEstoque.h"

#include "platform/util/Nutil.h"

void PercorrerSaldoMateriais(TkpxBaseDll& relatorio, const std::function<void(bool novoMaterial)>& lerLinha,
                             const std::function<void(int materialAnterior, double saldo)>& finalizarMaterial) {
    TnClientDataSet& movimentos = *relatorio.DataSet();
    TField& material = *movimentos.FieldByName("CODIGOMATLESCRIT");
    TField& entradaSaida = *movimentos.FieldByName("ENTRADASAIDA");
    TField& quantidade = *movimentos.FieldByName("QTDEMATLCONV");

    movimentos.First();
    const int total = movimentos.RecordCount();
    int lidas = 0;
    int anterior = 0;
    double saldo = 0;
    while (!movimentos.Eof()) {
        const int codigo = material.AsInteger();
        const bool novoMaterial = codigo != anterior;
        if (novoMaterial) {
            finalizarMaterial(anterior, Nutil::RoundValor(saldo, 4));
            saldo = 0;
        }
        lerLinha(novoMaterial);
        anterior = codigo;
        // With ENTRADASAIDA 1 and -1, rows of 5,5 and 2 of one material leave a balance of 3,5.
        saldo += entradaSaida.AsInteger() * quantidade.AsFloat();
        relatorio.RepShowProgress(++lidas, total);
        movimentos.Next();
    }
    // The last material closes here; on an empty data set this is the only call, with code 0.
    finalizarMaterial(anterior, Nutil::RoundValor(saldo, 4));
}
