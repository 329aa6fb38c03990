#pragma once

// The accounts data module: a company's chart of accounts (CONTACTB) with the amounts of a
// period of competences (SALDOCONTACTB), for reports that show extracts of the books. The
// report variables "ctbVSetParam" and "ctbVSetEmpresa" of a report's schema set its parameters
// and its company (they find the module through its address text).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Nutildb.h"
#include "platform/forms/ActnList.h"
#include "platform/util/Api.h"
#include "platform/util/Handles.h"

class VLUM_API TnCtbDMPlanilha : public TObject {
public:
    // Created as any data module: owner and action are accepted as callers pass them; the
    // module owns neither.
    TnCtbDMPlanilha(TObject* owner, TnAction* action);
    ~TnCtbDMPlanilha() override;

    // The module's address text (Handles), valid while the module lives.
    std::string Endereco() const { return Handles::TextoEndereco(handle_.Valor()); }

    // The company the next PegarDS reads.
    void SetCodigoEmpresa(int codigoEmpresa) { codigoEmpresa_ = codigoEmpresa; }
    int CodigoEmpresa() const { return codigoEmpresa_; }

    // The company's accounts with the amounts of the competences from a to b (yyyymm): columns
    // CODIGOCONTA, CLASSIFCONTA, TIPOCONTA, DESCRCONTA, SALDOANTERIOR (balance before a),
    // DEBITO and CREDITO (from a to b), SALDOATUAL (balance at the end of b); a title account
    // carries the sums of the accounts under it. In classification order, indexed on
    // CODIGOCONTA. The set stays the module's and is refilled by the next call; the last
    // argument is accepted as callers pass it.
    TnClientDataSet& PegarDS(int competenciaInicial, int competenciaFinal, int);

    // Position of CLASSIFCONTA in the set.
    int PosicaoClassificacao() const { return 1; }
    // The column table: entries 1 to 4 give the positions of the value columns SALDOANTERIOR,
    // DEBITO, CREDITO and SALDOATUAL, entry 5 the description's; entry 0 names no column (-1).
    static const std::vector<int8_t>& Colunas();
    // The position that entry `numero` of the column table gives; Exception naming the number
    // when the table has no such entry or the entry names no column.
    static int Coluna(int numero);

private:
    TnHandleRegistrado handle_;
    int codigoEmpresa_ = 0;
    Nutildb::TnSQLDataSet contas_;
};
