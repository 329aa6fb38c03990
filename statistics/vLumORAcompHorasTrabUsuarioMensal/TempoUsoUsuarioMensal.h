#pragma once

// The time of a run, loaded once:
// - the users' office time per month (company 0), with SoGlobal "1" while the user has no
//   client-company row that month and Saldo, the user's carried fraction of a second;
// - the users' client time per month, all companies but 0 whatever the selection;
// - the time table: one row per company, user and month, keyed CHAVE1;CHAVE2;ANO;MES by the
//   grouping and the order of the listing, filtered by the company and user selections.

#include <memory>

#include "ParametrosHorasUsuario.h"
#include "platform/data/Nutildb.h"
#include "statistics/shared/RateioHorasUsuario.h"

class TnTempoUsoUsuarioMensal {
public:
    explicit TnTempoUsoUsuarioMensal(const TnParametrosHorasUsuario& parametros);

    TnClientDataSet& TempoUso() { return *cdsTempoUso_; }
    TnClientDataSet& TempoGlobalUsuario() { return *curTempoGlobalUsuario_; }
    TnClientDataSet& TempoNaoGlobalUsuario() { return *curTempoNaoGlobalUsuario_; }

private:
    void CarregarCursores();
    void CarregarCdsTempoUso();
    void CriarCdsTempoUso();
    void CopiarTempoUso(const std::string& chave1, const std::string& chave2);
    void AdicionarZerosRateioIgual(const std::string& chave1, const std::string& chave2);
    void AdicionarHorasSomenteGlobais();
    void AdicionarTempoUso(const TnClientDataSet& origem);
    std::string MontarFiltroEmpresaUsuario() const;

    const TnParametrosHorasUsuario& parametros_;
    Nutildb::TnSQLDataSet curTempoGlobalUsuario_;
    Nutildb::TnSQLDataSet curTempoNaoGlobalUsuario_;
    TField* soGlobal_ = nullptr;
    std::unique_ptr<TnClientDataSet> cdsTempoUso_;
};
