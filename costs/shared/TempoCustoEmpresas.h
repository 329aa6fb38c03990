#pragma once

// The time of the office's users on each client company over one period, with the office's own
// time (company 0) apportioned user by user, and the cost of that time: what the time-cost
// analysis (vlumoranalisecustotempo) and the management analysis (vLumORAnaliseGerencial)
// share. The two forms differ:
//
// | | time-cost analysis | management analysis |
// |---|---|---|
// | cost per hour | the user's latest USUARIOHISTORICO row up to the period end (none: 0) | USUARIO.CUSTOHORA |
// | users named "...#Q" (any case) | left out of every time query | counted |
// | carry of the fractions of a second | under every rule, office-only users too | rules 2 and 3, not for office-only users |
//
// The fraction carried per user (SALDO) is kept unrounded over the whole period, unlike the
// monthly hours report, which rounds it to four decimals month by month.

#include <optional>
#include <string>

#include "platform/data/Nutildb.h"
#include "platform/util/SysUtils.h"
#include "statistics/shared/RateioHorasUsuario.h"
#include "statistics/shared/TipoRateioTempoUso.h"

enum class TnFormaAnalise {
    CustoTempo,  // the time-cost analysis
    Gerencial,   // the management analysis
};

// One client company under way in the company walk.
struct TnEmpresaAnalise {
    int codigo = 0;
    std::string nome;
    std::string margem;         // MARGEMLUCRO as text, empty when the company has none
    double horas = 0;           // the printed lines' seconds, each rounded to whole seconds
    double segundosBrutos = 0;  // the company's own recorded seconds, before apportionment
    double custoMaoObra = 0;    // cost per hour x apportioned seconds / 3600, unrounded
    double parcelaFixa = 0;     // that times the rate R
};

// One user line of a company: a time row, or a user with office hours only.
struct TnLinhaUsuario {
    int usuario = 0;
    std::string nome;
    double custoHora = 0;
    double segundos = 0;         // apportioned, s
    bool imprime = false;        // the line prints (and counts in the cost)
    bool somenteGlobal = false;  // a user with office hours only
};

// A company's closing figures.
struct TnFechamentoEmpresa {
    std::optional<double> variavel;  // its variable cost of the period, when it has one
    double parcelaFixa = 0;          // S rounded to 2 decimals
    double margem = 0;               // G
    double valorCobrar = 0;          // A
};

// What a report prints along the company walk (PercorrerEmpresas).
class TnImpressaoEmpresas {
public:
    virtual ~TnImpressaoEmpresas() = default;
    virtual void InicioEmpresa(const TnEmpresaAnalise& empresa) = 0;
    // Called for every time row of the company, printed or not (linha.imprime), and then for
    // every user with office hours only; the accumulations are made already.
    virtual void LinhaUsuario(const TnEmpresaAnalise& empresa, const TnLinhaUsuario& linha) = 0;
    // Before the first user with office hours only of a company.
    virtual void InicioSomenteGlobais(const TnEmpresaAnalise&) {}
    // The company is closed with its figures; ultima: after the walk's last row.
    virtual void FimEmpresa(const TnEmpresaAnalise& empresa, const TnFechamentoEmpresa& fechamento, bool ultima) = 0;
};

class TnTempoCustoEmpresas {
public:
    // inicio: the day typed in pCompet; fim: the end of its month. codigoEmpresa: pCodigoEmpresa.
    TnTempoCustoEmpresas(TnFormaAnalise forma, TnTipoRateioTempoUso regra, TDateTime inicio, TDateTime fim,
                         std::string codigoEmpresa);

    bool RateioIgual() const { return regra_ != TnTipoRateioTempoUso::ttrHorasCadaEmpresa; }

    // The companies of the equal split (rules 2 and 3; none under rule 1).
    void CarregarEmpresasRateio();
    // The users with their time and cost per hour over the period, by user code.
    Nutildb::TnSQLDataSet Usuarios() const;
    // The variable costs per company, the office and client seconds per user and the client
    // seconds of the period over all companies.
    void CarregarTempos();
    // ixTempoUso: seconds per company and user (the office's rows, company 0, first); under
    // rules 2 and 3 also a row of 0 seconds for every company (of the selection) and user with
    // office seconds that has none. Needs CarregarTempos.
    void MontarTempoUso();
    // ixHorasGlobaisUsuarios: one row per user with office time, EHSOHGLOBAL false for those
    // with a client row in ixTempoUso.
    void MontarHorasGlobaisUsuarios();

    TnClientDataSet& TempoUso() { return *ixTempoUso_; }
    TnClientDataSet& HorasGlobaisUsuarios() { return *ixHorasGlobaisUsuarios_; }

    // The user's office seconds per second of client time (0 when either is missing).
    double ProporcaoHorasGlobais(int usuario) const;
    // The company's equal share of the user's office seconds: office seconds / N when the
    // company is in the equal-split list and the user has office seconds, else 0.
    double HorasGlobaisPorEmpresa(int empresa, int usuario) const;
    // Adds the user's carried fraction (SALDO) to the seconds and gives the whole seconds
    // (toward zero) of that total rounded to 4 decimals, halves away from zero; the new carry is
    // the total less those whole seconds, unrounded (it may be a little below zero). Seconds of
    // a user without office time pass unchanged.
    double AplicarSaldoUsuario(int usuario, double segundos);
    // The apportioned seconds of the current ixTempoUso row (see the table above for the carry).
    double CalcularTempoRateado();
    // The share of a user with office hours only in a company: office seconds x the company's
    // raw seconds / the client seconds of the period (0 when there are none), carried in the
    // time-cost analysis.
    double TempoSomenteGlobal(int usuario, double segundosBrutosEmpresa);
    // The company's variable cost of the period; none when it has no row.
    std::optional<double> CustoVariavel(int empresa) const;
    double SegundosClientes() const { return segundosClientes_; }

    // The company walk over ixTempoUso under the client filter of pCodigoEmpresa (company 0
    // never listed), in company and user order, with the rate R; prints through impressao.
    void PercorrerEmpresas(double taxa, TnImpressaoEmpresas& impressao);

    // The statement of the zero-time rows of rules 2 and 3, narrowed to the company selection.
    static std::string MontarSQLEmpresaUsuario(TnFormaAnalise forma, TnTipoRateioTempoUso regra,
                                               const std::string& codigoEmpresa);

private:
    // The statements, as the run executes them.
    static std::string SqlUsuarios(TnFormaAnalise forma);
    static std::string SqlCustoVariavel();
    static std::string SqlTempoGlobalUsuario(TnFormaAnalise forma);
    static std::string SqlTempoNaoGlobalUsuario(TnFormaAnalise forma);
    static std::string SqlTempoEmpresas(TnFormaAnalise forma);
    static std::string SqlTempoUso(TnFormaAnalise forma);

    std::vector<Variant> periodo(TnFormaAnalise forma, bool fimPrimeiro) const;
    double segundosGlobais(int usuario) const;
    double calcularTempoRateado(int64_t tempo, int empresa, int usuario);
    void copiarRegistroTempoUso(TnClientDataSet& origem);

    TnFormaAnalise forma_;
    TnTipoRateioTempoUso regra_;
    TDateTime inicio_;
    TDateTime fim_;
    std::string codigoEmpresa_;
    TnEmpresasRateio empresasRateio_;
    Nutildb::TnSQLDataSet custoVariavel_;
    Nutildb::TnSQLDataSet tempoGlobal_;
    Nutildb::TnSQLDataSet tempoNaoGlobal_;
    double segundosClientes_ = 0;
    std::unique_ptr<TnClientDataSet> ixTempoUso_;
    std::unique_ptr<TnClientDataSet> ixHorasGlobaisUsuarios_;
    // Columns looked up once.
    TField* variavelTotal_ = nullptr;
    TField* globalTempo_ = nullptr;
    TField* naoGlobalTempo_ = nullptr;
    TField* tempoEmpresa_ = nullptr;
    TField* tempoUsuario_ = nullptr;
    TField* tempoSegundos_ = nullptr;
    TField* horasProporcao_ = nullptr;
    TField* horasSaldo_ = nullptr;
};

// MARGEMLUCRO of the company in CFGEMPRESAORG as text; empty when it has no row or no value.
std::string BuscarMargemLucro(const std::string& codigoEmpresa);
// The kind-4 message of a company without margin.
std::string MensagemSemMargem(int empresa, const std::string& nome);
// RoundValor((S + V) x StrToFloatDef(M, -1) / 100, 2): a company without a margin is computed
// at -1 percent.
double MargemLucro(double parcelaFixa, double variavel, const std::string& margem);
