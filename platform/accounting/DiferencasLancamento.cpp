// The check that a company's books balance (declared in Wvbfuncoes_u.h).

#include "platform/data/Nutildb.h"
#include "platform/report/Kpxclass.h"
#include "platform/util/Wvbfuncoes_u.h"

namespace Wvbfuncoes_u {

// coalesce makes a company with no rows sum to 0 on both sides, so it passes without a message.
void VerificarDiferencasLcto(int codigoEmpresa, TkpxReport& report) {
    const Nutildb::TnSQLDataSet somas = Nutildb::ExecutarSQL(
        "select coalesce(sum(DEBITO), 0) as DEBITOS, coalesce(sum(CREDITO), 0) as CREDITOS from SALDOCONTACTB"
        " where CODIGOEMPRESA = :empresa",
        {Variant(codigoEmpresa)});
    // The sums compare to the cent.
    const double debitos = somas->FieldByName("DEBITOS")->AsFloat();
    const double creditos = somas->FieldByName("CREDITOS")->AsFloat();
    // The comparison is to the cent: a difference of 0.004 rounds to 0 and passes, while a
    // difference of 0.01 is reported.
    if (SimpleRoundTo(debitos - creditos, -2) == 0) return;
    // "0000" pads the company code to four digits, so 7 shows as "0007".
    report.MsgMensagem(1, "Empresa: " + FormatFloat("0000", codigoEmpresa) + " - Os débitos (" +
                              FormatFloat("#,##0.00", debitos) + ") e os créditos (" + FormatFloat("#,##0.00", creditos) +
                              ") dos lançamentos contábeis não conferem.");
}

}  // namespace Wvbfuncoes_u
