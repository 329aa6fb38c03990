/*
 * Builds the SQL and in-memory data sets for the per-company time-cost analysis and walks them to
 * feed a TnImpressaoEmpresas. In the CustoTempo form the statements leave out the "#Q" users and
 * take each user's hourly cost from the latest history row up to the period end; the other form
 * reads it from the user row. Company 0 holds the office's own time; CarregarTempos loads it per
 * user, with each user's client time, the variable costs and the client seconds total.
 * MontarTempoUso and MontarHorasGlobaisUsuarios then build the company-user rows and the per-user
 * office-hour rows. PercorrerEmpresas uses all of these and carries each user's fractional seconds
 * from line to line.
 */
#include "costs/shared/TempoCustoEmpresas.h"

#include <cmath>

#include "costtable/shared/FiltroClienteIntervalo.h"
#include "platform/data/nDMSQLDataSet.h"
#include "platform/util/Nutil.h"
#include "platform/util/Nutilinclusao.h"

namespace {

// The office's time of the users that the time-cost analysis counts: every user but those
// whose upper-cased name ends in "#Q".
constexpr const char* kSemUsuariosQ = "{UCASE(U.NOMEUSUARIO)} not like '%#Q'";

// The statement with its one "%s" replaced by the text, as Format does with one argument; the
// text goes in as it is.
std::string formatar(std::string modelo, const std::string& texto) {
    // Only the first "%s" is replaced, and any other "%" in the text stays as written.
    modelo.replace(modelo.find("%s"), 2, texto);
    return modelo;
}

bool custoTempo(TnFormaAnalise forma) { return forma == TnFormaAnalise::CustoTempo; }

}  // namespace

// For this form periodo gives the dates end first, the order in which the text first names
// :PDATAFIM and :PDATAINI.
std::string TnTempoCustoEmpresas::SqlUsuarios(TnFormaAnalise forma) {
    if (custoTempo(forma))
        return std::string(
                   "SELECT T.CODIGOUSUARIO, U.NOMEUSUARIOCOMPL, UH.CUSTOHORA, SUM(T.TEMPOUSO) TEMPOUSO FROM TEMPOUSO T "
                   "LEFT JOIN USUARIO U ON (T.CODIGOUSUARIO = U.CODIGOUSUARIO) LEFT JOIN USUARIOHISTORICO UH ON "
                   "(T.CODIGOUSUARIO = UH.CODIGOUSUARIO) AND (UH.DATAHISTORICO = (SELECT MAX(UH2.DATAHISTORICO) FROM "
                   "USUARIOHISTORICO UH2 WHERE UH2.CODIGOUSUARIO = T.CODIGOUSUARIO AND UH2.DATAHISTORICO <= "
                   ":PDATAFIM)) WHERE DATAUSO BETWEEN :PDATAINI AND :PDATAFIM and ") +
               kSemUsuariosQ +
               " GROUP BY T.CODIGOUSUARIO, U.NOMEUSUARIOCOMPL, UH.CUSTOHORA ORDER BY T.CODIGOUSUARIO";
    // An inner join on USUARIO keeps only time rows whose user exists, and no user is left out by
    // name.
    return " select T.CODIGOUSUARIO ,U.NOMEUSUARIOCOMPL ,U.CUSTOHORA ,sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T join "
           "USUARIO U on (T.CODIGOUSUARIO = U.CODIGOUSUARIO) where DATAUSO between :pDataIni and :pDataFim group by "
           "T.CODIGOUSUARIO ,U.NOMEUSUARIOCOMPL ,U.CUSTOHORA order by T.CODIGOUSUARIO ";
}

// Sums each company's variable cost over the period. CarregarTempos later looks it up by
// CODIGOEMPRESA.
std::string TnTempoCustoEmpresas::SqlCustoVariavel() {
    return " select C.CODIGOEMPRESA ,E.NOMEEMPRESA ,sum(C.TOTALCUSTO) TOTALCUSTO from CUSTOESCRITAPONT C join EMPRESA "
           "E on (C.CODIGOEMPRESA = E.CODIGOEMPRESA)where C.DATACUSTO between :pDataIni and :pDataFim group by "
           "C.CODIGOEMPRESA ,E.NOMEEMPRESA order by C.CODIGOEMPRESA ";
}

namespace {

// The condition is appended right after CODIGOEMPRESA: "= 0" selects the office's own time and "<>
// 0" selects the client companies' time.
std::string tempoPorUsuario(TnFormaAnalise forma, const char* empresa) {
    if (custoTempo(forma))
        return std::string(
                   " select T.CODIGOUSUARIO, sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T left join USUARIO U on "
                   "(T.CODIGOUSUARIO = U.CODIGOUSUARIO) where T.DATAUSO between :pDataIni and :pDataFim and "
                   "CODIGOEMPRESA ") +
               empresa + " and " + kSemUsuariosQ + " group by T.CODIGOUSUARIO order by T.CODIGOUSUARIO ";
    return std::string(
               " select T.CODIGOUSUARIO, sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T where T.DATAUSO between :pDataIni "
               "and :pDataFim and CODIGOEMPRESA ") +
           empresa + " group by T.CODIGOUSUARIO order by T.CODIGOUSUARIO ";
}

}  // namespace

std::string TnTempoCustoEmpresas::SqlTempoGlobalUsuario(TnFormaAnalise forma) { return tempoPorUsuario(forma, "= 0"); }

std::string TnTempoCustoEmpresas::SqlTempoNaoGlobalUsuario(TnFormaAnalise forma) {
    return tempoPorUsuario(forma, "<> 0");
}

// Client companies only. CarregarTempos adds these sums into segundosClientes_.
std::string TnTempoCustoEmpresas::SqlTempoEmpresas(TnFormaAnalise forma) {
    if (custoTempo(forma))
        return std::string(
                   " select T.CODIGOEMPRESA ,sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T left join USUARIO U on "
                   "(T.CODIGOUSUARIO = U.CODIGOUSUARIO) where T.DATAUSO between :pDataIni and :pDataFim and "
                   "CODIGOEMPRESA <> 0 and ") +
               kSemUsuariosQ + " group by T.CODIGOEMPRESA order by T.CODIGOEMPRESA ";
    return " select T.CODIGOEMPRESA ,sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T where T.DATAUSO between :pDataIni and "
           ":pDataFim and CODIGOEMPRESA <> 0 group by T.CODIGOEMPRESA order by T.CODIGOEMPRESA ";
}

// The columns come in the same order as the fields of ixTempoUso_, because copiarRegistroTempoUso
// copies by position. "1,3" orders by company code, then by user code.
std::string TnTempoCustoEmpresas::SqlTempoUso(TnFormaAnalise forma) {
    if (custoTempo(forma))
        return std::string(
                   "SELECT T.CODIGOEMPRESA, E.NOMEEMPRESA, T.CODIGOUSUARIO, U.NOMEUSUARIOCOMPL, UH.CUSTOHORA, "
                   "SUM(T.TEMPOUSO) TEMPOUSO FROM TEMPOUSO T LEFT JOIN EMPRESA E ON (T.CODIGOEMPRESA = "
                   "E.CODIGOEMPRESA)  LEFT JOIN USUARIO U ON (T.CODIGOUSUARIO = U.CODIGOUSUARIO) LEFT JOIN "
                   "USUARIOHISTORICO UH ON (T.CODIGOUSUARIO = UH.CODIGOUSUARIO) AND (UH.DATAHISTORICO = (SELECT "
                   "MAX(UH2.DATAHISTORICO) FROM USUARIOHISTORICO UH2 WHERE UH2.CODIGOUSUARIO = T.CODIGOUSUARIO AND "
                   "UH2.DATAHISTORICO <= :PDATAFIM)) WHERE DATAUSO BETWEEN :PDATAINI AND :PDATAFIM and ") +
               kSemUsuariosQ +
               " GROUP BY T.CODIGOEMPRESA, E.NOMEEMPRESA, T.CODIGOUSUARIO, U.NOMEUSUARIOCOMPL, UH.CUSTOHORA ORDER BY "
               "1,3";
    return " select T.CODIGOEMPRESA ,E.NOMEEMPRESA ,T.CODIGOUSUARIO ,U.NOMEUSUARIOCOMPL ,U.CUSTOHORA "
           ",sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T left join EMPRESA E on (T.CODIGOEMPRESA = E.CODIGOEMPRESA) join "
           "USUARIO U on (T.CODIGOUSUARIO = U.CODIGOUSUARIO) where DATAUSO between :pDataIni and :pDataFim group by "
           "T.CODIGOEMPRESA ,E.NOMEEMPRESA ,T.CODIGOUSUARIO ,U.NOMEUSUARIOCOMPL ,U.CUSTOHORA order by 1, 3 ";
}

// Pairs every company with every user at zero time, in the same column order as SqlTempoUso. Under
// ttrTotalEmpresasMargemLucro, the inner join to CFGEMPRESAORG keeps only companies that have a
// row there. A blank company range adds no condition.
std::string TnTempoCustoEmpresas::MontarSQLEmpresaUsuario(TnFormaAnalise forma, TnTipoRateioTempoUso regra,
                                                          const std::string& codigoEmpresa) {
    const std::string juncao = regra == TnTipoRateioTempoUso::ttrTotalEmpresasMargemLucro
                                   ? " JOIN CFGEMPRESAORG CFG ON CFG.CODIGOEMPRESA = E.CODIGOEMPRESA "
                                   : "";
    const std::string inclusao = Trim(codigoEmpresa);
    const std::string condicao =
        inclusao.empty() ? "" : Nutilinclusao::FilterInterval({"E.CODIGOEMPRESA"}, inclusao, {1}, false, 2);
    if (custoTempo(forma)) {
        // Only the first part goes through the formatting: the "%" of the name condition stays.
        std::string sql = formatar(
            "select E.CODIGOEMPRESA ,E.NOMEEMPRESA ,U.CODIGOUSUARIO ,U.NOMEUSUARIOCOMPL ,U.CUSTOHORA ,0.0 as TEMPOUSO "
            "from EMPRESA E CROSS JOIN USUARIO U  %s ",
            juncao);
        // This form always has a WHERE, so the company condition is joined with "and". The other
        // form opens the WHERE with the condition itself.
        sql += std::string("where ") + kSemUsuariosQ;
        if (!condicao.empty()) sql += " and " + condicao;
        return sql;
    }
    std::string sql = formatar(
        "select E.CODIGOEMPRESA ,E.NOMEEMPRESA ,U.CODIGOUSUARIO ,U.NOMEUSUARIOCOMPL ,U.CUSTOHORA ,0.0 as TEMPOUSO "
        "from EMPRESA E, USUARIO U  %s ",
        juncao);
    if (!condicao.empty()) sql += " Where " + condicao;
    return sql;
}

TnTempoCustoEmpresas::TnTempoCustoEmpresas(TnFormaAnalise forma, TnTipoRateioTempoUso regra, TDateTime inicio,
                                           TDateTime fim, std::string codigoEmpresa)
    : forma_(forma), regra_(regra), inicio_(inicio), fim_(fim), codigoEmpresa_(std::move(codigoEmpresa)) {}

// fimPrimeiro changes the order only in the CustoTempo form. Otherwise the start date always comes
// first.
std::vector<Variant> TnTempoCustoEmpresas::periodo(TnFormaAnalise forma, bool fimPrimeiro) const {
    const Variant inicio = Variant::FromDate(inicio_);
    const Variant fim = Variant::FromDate(fim_);
    if (fimPrimeiro && custoTempo(forma)) return {fim, inicio};
    return {inicio, fim};
}

void TnTempoCustoEmpresas::CarregarEmpresasRateio() { empresasRateio_ = ::CarregarEmpresasRateio(regra_); }

Nutildb::TnSQLDataSet TnTempoCustoEmpresas::Usuarios() const {
    return Nutildb::ExecutarSQL(SqlUsuarios(forma_), periodo(forma_, true));
}

// The statements here name :pDataIni first, so the dates go start first. The last argument names
// the field that FindKey later searches in that data set.
void TnTempoCustoEmpresas::CarregarTempos() {
    const std::vector<Variant> valores = periodo(forma_, false);
    custoVariavel_ = Nutildb::ExecutarSQL(SqlCustoVariavel(), valores, true, false, -1, "CODIGOEMPRESA");
    variavelTotal_ = custoVariavel_->FieldByName("TOTALCUSTO");
    tempoGlobal_ = Nutildb::ExecutarSQL(SqlTempoGlobalUsuario(forma_), valores, true, false, -1, "CODIGOUSUARIO");
    tempoNaoGlobal_ = Nutildb::ExecutarSQL(SqlTempoNaoGlobalUsuario(forma_), valores, true, false, -1, "CODIGOUSUARIO");
    globalTempo_ = tempoGlobal_->FieldByName("TEMPOUSO");
    naoGlobalTempo_ = tempoNaoGlobal_->FieldByName("TEMPOUSO");
    Nutildb::TnSQLDataSet empresas = Nutildb::ExecutarSQL(SqlTempoEmpresas(forma_), valores);
    segundosClientes_ = 0;
    TField* tempo = empresas->FieldByName("TEMPOUSO");
    // segundosClientes_ is the total client time: companies with 3600 and 1800 seconds give 5400.
    for (empresas->First(); !empresas->Eof(); empresas->Next()) segundosClientes_ += tempo->AsFloat();
}

// Copies by field position, so the source must list its columns in the field order of ixTempoUso_.
void TnTempoCustoEmpresas::copiarRegistroTempoUso(TnClientDataSet& origem) {
    ixTempoUso_->Append();
    for (int i = 0; i < ixTempoUso_->FieldCount(); ++i) ixTempoUso_->Fields(i)->SetValue(origem.Fields(i)->Value());
    ixTempoUso_->Post();
}

void TnTempoCustoEmpresas::MontarTempoUso() {
    ixTempoUso_ = std::make_unique<TnClientDataSet>();
    TFieldDefs& campos = ixTempoUso_->FieldDefs();
    campos.Add("CODIGOEMPRESA", TFieldType::ftInteger);
    campos.Add("NOMEEMPRESA", TFieldType::ftString, 100);
    campos.Add("CODIGOUSUARIO", TFieldType::ftInteger);
    campos.Add("NOMEUSUARIOCOMPL", TFieldType::ftString, 100);
    campos.Add("CUSTOHORA", TFieldType::ftFloat);
    campos.Add("TEMPOUSO", TFieldType::ftInteger);
    ixTempoUso_->CreateDataSet();
    // The company-then-user index lets FindKey({0}) land on the office's first row and keeps each
    // company's rows together for PercorrerEmpresas.
    ixTempoUso_->SetIndexFieldNames("CODIGOEMPRESA;CODIGOUSUARIO");
    tempoEmpresa_ = ixTempoUso_->FieldByName("CODIGOEMPRESA");
    tempoUsuario_ = ixTempoUso_->FieldByName("CODIGOUSUARIO");
    tempoSegundos_ = ixTempoUso_->FieldByName("TEMPOUSO");

    Nutildb::TnSQLDataSet tempos = Nutildb::ExecutarSQL(SqlTempoUso(forma_), periodo(forma_, true));
    for (tempos->First(); !tempos->Eof(); tempos->Next()) copiarRegistroTempoUso(*tempos);
    Nutildb::DestruirSQL(tempos);
    // Zero-time pairs are added only under RateioIgual.
    if (!RateioIgual()) return;

    Nutildb::TnSQLDataSet zeros = Nutildb::ExecutarSQL(MontarSQLEmpresaUsuario(forma_, regra_, codigoEmpresa_));
    TField* empresa = zeros->Fields(0);
    TField* usuario = zeros->Fields(2);
    for (zeros->First(); !zeros->Eof(); zeros->Next()) {
        // Only users who have office (company 0) time get a pair.
        if (!tempoGlobal_->FindKey({usuario->AsInteger()})) continue;
        // A pair that already has real time is skipped, so no company-user pair appears twice.
        if (ixTempoUso_->FindKey({empresa->AsInteger(), usuario->AsInteger()})) continue;
        copiarRegistroTempoUso(*zeros);
    }
}

// Builds one row per user with office time: that time, the user's office proportion, a flag that
// starts true and a saldo of 0.
void TnTempoCustoEmpresas::MontarHorasGlobaisUsuarios() {
    ixHorasGlobaisUsuarios_ = std::make_unique<TnClientDataSet>();
    TFieldDefs& campos = ixHorasGlobaisUsuarios_->FieldDefs();
    campos.Add("CODIGOUSUARIO", TFieldType::ftInteger);
    campos.Add("NOMEUSUARIOCOMPL", TFieldType::ftString, 100);
    campos.Add("TEMPOUSO", TFieldType::ftFloat);
    campos.Add("CUSTOHORA", TFieldType::ftFloat);
    campos.Add("PROPORCAO", TFieldType::ftFloat);
    campos.Add("EHSOHGLOBAL", TFieldType::ftBoolean);
    campos.Add("SALDO", TFieldType::ftFloat);
    TnClientDataSet& horas = *ixHorasGlobaisUsuarios_;
    horas.CreateDataSet();
    horas.SetIndexFieldNames("CODIGOUSUARIO");

    TnClientDataSet& tempo = *ixTempoUso_;
    TField* nome = tempo.FieldByName("NOMEUSUARIOCOMPL");
    TField* custoHora = tempo.FieldByName("CUSTOHORA");
    // One row per user of the office's own rows (company 0).
    if (tempo.FindKey({0}))
        for (; !tempo.Eof() && tempoEmpresa_->AsInteger() == 0; tempo.Next()) {
            const int usuario = tempoUsuario_->AsInteger();
            horas.AppendRecord({usuario, nome->Value(), tempoSegundos_->AsFloat(), custoHora->Value(),
                                ProporcaoHorasGlobais(usuario), true, 0.0});
        }
    TField* soGlobal = horas.FieldByName("EHSOHGLOBAL");
    horasProporcao_ = horas.FieldByName("PROPORCAO");
    horasSaldo_ = horas.FieldByName("SALDO");
    // A user with any row at a nonzero company loses the office-only flag. Under RateioIgual the
    // zero-time pairs count too, so every user with office time and a pair at some company loses
    // it.
    for (tempo.First(); !tempo.Eof(); tempo.Next()) {
        if (tempoEmpresa_->AsInteger() == 0 || !horas.FindKey({tempoUsuario_->AsInteger()}) || !soGlobal->AsBoolean())
            continue;
        horas.Edit();
        soGlobal->SetAsBoolean(false);
        horas.Post();
    }
}

// A user with no office time gives 0.
double TnTempoCustoEmpresas::segundosGlobais(int usuario) const {
    return tempoGlobal_->FindKey({usuario}) ? globalTempo_->AsFloat() : 0.0;
}

// Office seconds over client seconds: 1800 and 7200 give 0.25. A user missing from either set
// gives 0.
double TnTempoCustoEmpresas::ProporcaoHorasGlobais(int usuario) const {
    if (!tempoGlobal_->FindKey({usuario}) || !tempoNaoGlobal_->FindKey({usuario})) return 0;
    return Nutil::Dividir(globalTempo_->AsFloat(), naoGlobalTempo_->AsFloat());
}

// Splits the user's office seconds evenly over the sharing companies: 3600 over 4 gives 900. A
// company outside that set, or no loaded set, gives 0.
double TnTempoCustoEmpresas::HorasGlobaisPorEmpresa(int empresa, int usuario) const {
    if (!empresasRateio_.Empresas || !empresasRateio_.Empresas->FindKey({empresa}) || !tempoGlobal_->FindKey({usuario}))
        return 0;
    return Nutil::Dividir(globalTempo_->AsFloat(), empresasRateio_.Numero);
}

// Carries each user's fractional seconds from call to call, so the results depend on call order.
// With a saldo of 0.4 and 10.7 seconds, the total is 11.1: 11 is returned and about 0.1 is kept. A
// user without a row gets the seconds back unchanged.
double TnTempoCustoEmpresas::AplicarSaldoUsuario(int usuario, double segundos) {
    TnClientDataSet& horas = *ixHorasGlobaisUsuarios_;
    if (!horas.FindKey({usuario})) return segundos;
    const double total = segundos + horasSaldo_->AsFloat();
    // The whole seconds are read off the total rounded to 4 decimals, so that a total that should
    // be whole but came out a hair below it in binary still gives that whole second. The carry
    // is what is left over, unrounded: a hair below zero in that case, never the hair below 1
    // that would count the second twice.
    const double inteiro = std::trunc(SimpleRoundTo(total, -4));
    horas.Edit();
    horasSaldo_->SetAsFloat(total - inteiro);
    horas.Post();
    return inteiro;
}

double TnTempoCustoEmpresas::calcularTempoRateado(int64_t tempo, int empresa, int usuario) {
    // A negative time shares nothing.
    if (tempo < 0) return 0;
    const double t = static_cast<double>(tempo);
    double segundos = t;
    if (!RateioIgual()) {
        TnClientDataSet& horas = *ixHorasGlobaisUsuarios_;
        const double proporcao = horas.FindKey({usuario}) ? horasProporcao_->AsFloat() : 0.0;
        // Client time grows by the user's office proportion: 7200 seconds at 0.25 gives 9000. Only
        // the CustoTempo form then goes through the saldo.
        segundos = t + t * proporcao;
        if (!custoTempo(forma_)) return segundos;
    } else {
        // The time is increased by the user's even share of office seconds for this company, and
        // then it always goes through the saldo.
        segundos = t + HorasGlobaisPorEmpresa(empresa, usuario);
    }
    return AplicarSaldoUsuario(usuario, segundos);
}

double TnTempoCustoEmpresas::CalcularTempoRateado() {
    // Reads the current row of ixTempoUso_, so the caller must have positioned it.
    return calcularTempoRateado(tempoSegundos_->AsLargeInt(), tempoEmpresa_->AsInteger(), tempoUsuario_->AsInteger());
}

double TnTempoCustoEmpresas::TempoSomenteGlobal(int usuario, double segundosBrutosEmpresa) {
    // Spreads the user's office seconds by the company's share of client time: 3600 × 1800 / 5400
    // gives 1200.
    const double segundos = Nutil::Dividir(segundosGlobais(usuario) * segundosBrutosEmpresa, segundosClientes_);
    return custoTempo(forma_) ? AplicarSaldoUsuario(usuario, segundos) : segundos;
}

std::optional<double> TnTempoCustoEmpresas::CustoVariavel(int empresa) const {
    // A company with no variable-cost row gives nothing, which the closing counts as 0.
    if (!custoVariavel_->FindKey({empresa})) return std::nullopt;
    return variavelTotal_->AsFloat();
}

void TnTempoCustoEmpresas::PercorrerEmpresas(double taxa, TnImpressaoEmpresas& impressao) {
    TnClientDataSet& tempo = *ixTempoUso_;
    // Only companies inside the chosen range are walked.
    tempo.SetFilter(FiltroClienteIntervalo(codigoEmpresa_));
    tempo.SetFiltered(true);
    TField* nomeEmpresa = tempo.FieldByName("NOMEEMPRESA");
    TField* nomeUsuario = tempo.FieldByName("NOMEUSUARIOCOMPL");
    TField* custoHora = tempo.FieldByName("CUSTOHORA");
    // The users with office hours only, walked in user order at every company's end.
    const std::unique_ptr<TnClientDataSet> horas = ixHorasGlobaisUsuarios_->Clone();
    horas->SetIndexFieldNames("CODIGOUSUARIO");
    TField* soGlobal = horas->FieldByName("EHSOHGLOBAL");
    TField* globalUsuario = horas->FieldByName("CODIGOUSUARIO");
    TField* globalNome = horas->FieldByName("NOMEUSUARIOCOMPL");
    TField* globalCustoHora = horas->FieldByName("CUSTOHORA");

    // Hours add every line's rounded seconds. Cost and fixed share grow only for printed lines: 50
    // an hour over 5400 seconds costs 75, and at a rate of 0.2 that adds 15 to the fixed share.
    auto acumular = [taxa](TnEmpresaAnalise& atual, const TnLinhaUsuario& linha) {
        atual.horas += static_cast<double>(Round(linha.segundos));
        if (!linha.imprime) return;
        const double custo = linha.custoHora * linha.segundos / 3600;
        atual.custoMaoObra += custo;
        atual.parcelaFixa += custo * taxa;
    };
    // Adds the office-only users at the end of each company, announcing them once before the first
    // one. It then closes the company with its variable cost, rounded fixed share, margin and
    // amount to charge.
    auto fechar = [&](TnEmpresaAnalise& atual, bool ultima) {
        bool primeiro = true;
        for (horas->First(); !horas->Eof(); horas->Next()) {
            if (!soGlobal->AsBoolean()) continue;
            if (primeiro) impressao.InicioSomenteGlobais(atual);
            primeiro = false;
            TnLinhaUsuario linha;
            linha.usuario = globalUsuario->AsInteger();
            linha.nome = globalNome->AsString();
            linha.custoHora = globalCustoHora->AsFloat();
            linha.segundos = TempoSomenteGlobal(linha.usuario, atual.segundosBrutos);
            linha.imprime = true;
            linha.somenteGlobal = true;
            acumular(atual, linha);
            impressao.LinhaUsuario(atual, linha);
        }
        TnFechamentoEmpresa fechamento;
        fechamento.variavel = CustoVariavel(atual.codigo);
        const double variavel = fechamento.variavel.value_or(0.0);
        fechamento.parcelaFixa = Nutil::RoundValor(atual.parcelaFixa, 2);
        fechamento.margem = MargemLucro(fechamento.parcelaFixa, variavel, atual.margem);
        fechamento.valorCobrar = Nutil::RoundValor(fechamento.parcelaFixa + variavel + fechamento.margem, 2);
        impressao.FimEmpresa(atual, fechamento, ultima);
    };

    std::optional<TnEmpresaAnalise> atual;
    for (tempo.First(); !tempo.Eof(); tempo.Next()) {
        const int empresa = tempoEmpresa_->AsInteger();
        // Office rows were already counted in MontarHorasGlobaisUsuarios.
        if (empresa == 0) continue;
        if (!atual || atual->codigo != empresa) {
            if (atual) fechar(*atual, false);
            atual = TnEmpresaAnalise{};
            atual->codigo = empresa;
            atual->nome = nomeEmpresa->AsString();
            // The margin text is read once per company, when its first row is met.
            atual->margem = BuscarMargemLucro(IntToStr(atual->codigo));
            impressao.InicioEmpresa(*atual);
        }
        TnLinhaUsuario linha;
        linha.usuario = tempoUsuario_->AsInteger();
        linha.nome = nomeUsuario->AsString();
        linha.custoHora = custoHora->AsFloat();
        linha.segundos = CalcularTempoRateado();
        // A line with no real time prints only under RateioIgual, that is, the zero-time pairs.
        linha.imprime = tempoSegundos_->AsLargeInt() > 0 || RateioIgual();
        // The raw seconds, unshared, are what TempoSomenteGlobal spreads the office time by.
        atual->segundosBrutos += static_cast<double>(tempoSegundos_->AsLargeInt());
        acumular(*atual, linha);
        impressao.LinhaUsuario(*atual, linha);
    }
    // The last company is closed with ultima set. With no client rows, nothing is closed.
    if (atual) fechar(*atual, true);
}

std::string BuscarMargemLucro(const std::string& codigoEmpresa) {
    const Variant margem = nDMSQLDataSet::PegarValorCampo("CFGEMPRESAORG", "MARGEMLUCRO", "CODIGOEMPRESA = " + codigoEmpresa);
    // A null margin comes back as an empty string.
    return margem.IsNull() ? std::string() : margem.AsString();
}

std::string MensagemSemMargem(int empresa, const std::string& nome) {
    // The company code is padded to four digits: 12 gives "0012".
    return "Empresa: " + FormatFloat("0000", empresa) + " - " + nome + " - Sem margem de lucro configurada";
}

double MargemLucro(double parcelaFixa, double variavel, const std::string& margem) {
    // The margin is the percentage applied to fixed plus variable, rounded to 2 places: 100 and 50
    // at "10" give 15.00. A text that does not parse as a number counts as -1.
    return Nutil::RoundValor((parcelaFixa + variavel) * Nutil::Dividir(StrToFloatDef(margem, -1), 100), 2);
}
