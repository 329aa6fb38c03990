// Hours per user and client company, or per company and activity with the activity's office
// department, with the percentages of the user's, the company's, the selection's and the
// whole office's time.

#include <unordered_map>

#include "frame/kpxBaseDllReg.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Nutil.h"
#include "platform/util/Nutilinclusao.h"

namespace {

// The period of the run: each date is given when its parameter is not blank, and is read
// from its text with the locale's date format.
struct TnPeriodoResumoHoras {
    // Set by Ler from whether each parameter has non-blank text; Inicio and Fim keep 0 and go
    // unused while their flag is false.
    bool TemInicio = false;
    bool TemFim = false;
    TDateTime Inicio = 0;
    TDateTime Fim = 0;

    static TnPeriodoResumoHoras Ler(const TkpxBaseDll& relatorio) {
        TnPeriodoResumoHoras periodo;
        // Both dates are read as text, so a blank one can be found before StrToDate sees it.
        const std::string inicio = relatorio.RepParam("pDataIni"), fim = relatorio.RepParam("pDataFim");
        // Trim makes a parameter of only spaces count as not given, which leaves that end of the
        // period open.
        periodo.TemInicio = !Trim(inicio).empty();
        periodo.TemFim = !Trim(fim).empty();
        if (periodo.TemInicio) periodo.Inicio = StrToDate(inicio);
        if (periodo.TemFim) periodo.Fim = StrToDate(fim);
        return periodo;
    }

    // The values of the placeholders, in the order of their first appearance: start, end.
    std::vector<Variant> Valores() const {
        std::vector<Variant> valores;
        // Only the dates given are pushed, so the vector has zero, one or two entries. These match
        // the placeholders that ClausulaPeriodo and TotalHorasEscritorioPeriodo write for the same
        // flags: with only the end date, it holds just that date.
        if (TemInicio) valores.push_back(Variant::FromDate(Inicio));
        if (TemFim) valores.push_back(Variant::FromDate(Fim));
        return valores;
    }
};

// Removes the first "and" of the text, ignoring case.
std::string SemPrimeiroAnd(const std::string& texto) {
    // The position is searched in a lowercased copy, so "AND" or "And" is found too; the cut is
    // then made in the original text.
    const size_t posicao = AnsiLowerCase(texto).find("and");
    if (posicao == std::string::npos) return texto;
    // Three is the length of "and": " and X" becomes "  X", and the leading blanks do no harm
    // after "where".
    return texto.substr(0, posicao) + texto.substr(posicao + 3);
}

// The date clause and the selections (each " and ..." or empty). Without dates the
// selections become the where clause, the first of them without its "and". Every clause
// starts with a blank, so that "where" never glues to the joins before it.
std::string ClausulaPeriodo(const TnPeriodoResumoHoras& periodo, const std::vector<std::string>& condicoes) {
    std::string juntas;
    // Selections are joined in the given order; an empty one adds nothing, so a parameter left
    // blank drops out.
    for (const std::string& condicao : condicoes) juntas += condicao;
    // Each date branch writes only the placeholders whose values Valores supplies for the same
    // flags, so the bound values and the placeholders always agree in count and order.
    if (periodo.TemInicio && periodo.TemFim)
        return " where (((T.DATAUSO >= :pDataIni) and (T.DATAUSO <= :pDataFim)))" + juntas;
    if (periodo.TemFim) return " where (T.DATAUSO <= :pDataFim)" + juntas;
    if (periodo.TemInicio) return " where (T.DATAUSO >= :pDataIni)" + juntas;
    // Without dates, selections " and A", "" and " and B" join to " and A and B", lose their first
    // "and" and give " where   A and B". With no selection at all, no where clause is written.
    return juntas.empty() ? std::string() : " where " + SemPrimeiroAnd(juntas);
}

std::string Tempo(double segundos) { return Nutil::ConverteSegundoEmHoraStr(segundos, false, "%h:%mm:%ss"); }

// The part as a percentage of the whole; "0,000" when the whole is zero.
std::string Percentual(double parte, double todo) { return FormatFloat("#0.000", Nutil::Dividir(parte, todo) * 100); }

}  // namespace

// ImprimirInterno picks one of two layouts. Each runs one grouped query into curTempo and totals
// it with TotalizarHoras, then walks the rows printing headers, detail lines and totals through
// numbered sections and the RC/RD parameters.
class TvLumRRResumHoraUsuarioEmpresaAtividade : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void ImprimirInterno() override;
    void DoParamChange(TObject* sender, TkqdParamItem* item) override;
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    // Seconds per user and per company code over the selected rows, and of all of them.
    std::unordered_map<int, double> TotalizadorHorasUsuario;
    std::unordered_map<int, double> TotalizadorHorasEmpresa;
    int64_t HorasTotais = 0;

private:
    void LimparParametrosRD();
    void MontarFiltrosInclusao();
    int64_t TotalHorasEscritorioPeriodo();
    void ImprimirPorEmpresa();
    void ImprimirPorAtividade();
    void CarregarTempo(const std::string& select, const std::string& groupOrder);
    void TotalizarHoras();
    void ImprimirCabecalhoUsuario();
    void ImprimirCabecalhoEmpresa();
    void ImprimirTotalUsuarioEmpresa();
    void ImprimirTotalUsuario();
    void ImprimirTotalGeral();
    std::string Titulo(const std::string& nome) const;
    std::string OrdemEmpresa() const;
    std::string OrdemAtividade() const;
    // Inteiro, Texto and Segundos read the current row of curTempo at positions found by
    // CarregarTempo or ImprimirPorAtividade, so they are valid only after that lookup.
    int Inteiro(int ix) const { return curTempo->Fields(ix)->AsInteger(); }
    std::string Texto(int ix) const { return curTempo->Fields(ix)->AsString(); }
    // The row's time rounded to whole seconds.
    int64_t Segundos() const { return Round(curTempo->Fields(ixTempoUso)->AsFloat()); }

    // Column positions in the current curTempo; the four activity and department positions are set
    // only by the activity layout.
    int ixCodigoEmpresa = 0, ixNomeEmpresa = 0, ixCodigoUsuario = 0, ixNomeUsuarioCompl = 0, ixCodigoAtividade = 0,
        ixDescrAtividade = 0, ixTempoUso = 0, ixCodigoDptoEscrit = 0, ixDescrDptoEscrit = 0;
    // Codes of the previous row's user and company. -1 marks that no row has been seen yet, so the
    // first row opens its groups without closing any. ARegistro counts rows for the progress
    // display.
    int ACodigoEmpresa = 0, ACodigoUsuario = 0, ARegistro = 0;
    // TotalHorasEscritorio holds the period's seconds for all users and companies. AHorasEmpresa
    // and AHorasUsuario sum the printed seconds of the company and user groups now open.
    int64_t TotalHorasEscritorio = 0, AHorasEmpresa = 0, AHorasUsuario = 0;
    // Tells whether the open company group of the activity layout has printed a detail line, so
    // that its total is not printed a second time after a user change has already closed it.
    bool AImprimir = false;
    Nutildb::TnSQLDataSet curTempo;
    // Selection clauses built from the code parameters, each empty when its parameter is blank;
    // CarregarTempo joins them after the date clause.
    std::string AInclusionEmpresa, AInclusionDpto, AInclusionAtividade, AInclusionUsuario;
};

// Enables the order of activities under the activity layout ("1") and the order of companies
// when pTotalizar is "2"; any other value disables both.
void TvLumRRResumHoraUsuarioEmpresaAtividade::DoParamChange(TObject*, TkqdParamItem* item) {
    // A change to any other parameter leaves both fields as they are.
    if (item->Name() != "pTotalizar") return;
    const std::string valor = item->Editor().GetAsString();
    TkqdPowerParam& params = *Report()->GetParams();
    params.EdEnabledField("pOrdenarAtividade", valor == "1");
    params.EdEnabledField("pOrdenarEmpresa", valor == "2");
}

void TvLumRRResumHoraUsuarioEmpresaAtividade::ImprimirInterno() {
    // The RD parameters are blanked first, so no value from an earlier run shows in a section
    // printed before that value is set again.
    LimparParametrosRD();
    MontarFiltrosInclusao();
    // The office total is taken before the layout's query and depends only on the period, so the
    // office percentages ignore the selections.
    TotalHorasEscritorio = TotalHorasEscritorioPeriodo();
    // Liberar's destructor runs whenever the method leaves, including by an exception. It destroys
    // the dataset and empties the totals, so the next run starts without them.
    struct Liberar {
        TvLumRRResumHoraUsuarioEmpresaAtividade& relatorio;
        ~Liberar() {
            Nutildb::DestruirSQL(relatorio.curTempo);
            relatorio.TotalizadorHorasUsuario.clear();
            relatorio.TotalizadorHorasEmpresa.clear();
        }
    } liberar{*this};
    // The totals must start empty because TotalizarHoras only adds to them.
    TotalizadorHorasUsuario.clear();
    TotalizadorHorasEmpresa.clear();
    // Any value of pTotalizar other than "1" prints the company layout.
    if (RepParam("pTotalizar") == "1") ImprimirPorAtividade();
    else ImprimirPorEmpresa();
    // The loops close a user's group only when the next user starts, so the last user's total is
    // printed here. A last user whose rows sum to zero seconds gets no total line.
    if (AHorasUsuario > 0) ImprimirTotalUsuario();
    // The grand total is printed only when the query returned rows. The dataset is still open here
    // because Liberar destroys it only on leaving.
    if (curTempo->RecordCount() > 0) ImprimirTotalGeral();
}

void TvLumRRResumHoraUsuarioEmpresaAtividade::LimparParametrosRD() {
    for (const char* nome : {"RD01", "RD11", "RD12", "RD21", "RD22", "RD23", "RD24", "RD25", "RD31", "RD41"})
        RepParam(nome, "");
}

void TvLumRRResumHoraUsuarioEmpresaAtividade::MontarFiltrosInclusao() {
    // Gives the FilterInterval clause for one parameter and column, or empty text when the
    // parameter is blank.
    auto filtro = [&](const char* parametro, const char* campo) {
        const std::string texto = RepParam(parametro);
        return Trim(texto).empty() ? std::string() : Nutilinclusao::FilterInterval({campo}, texto, {1}, true, 0);
    };
    AInclusionUsuario = filtro("pCodigoUsuario", "T.CODIGOUSUARIO");
    AInclusionEmpresa = filtro("pCodigoEmpresa", "T.CODIGOEMPRESA");
    AInclusionAtividade = filtro("pCodigoAtividade", "T.CODIGOATIVIDADE");
    // The department filter uses column D, which both layouts' queries join through the activity's
    // department.
    AInclusionDpto = filtro("pCodigoDptoEscrit", "D.CODIGODPTOESCRIT");
}

// All users and companies of the period, whatever the selection.
int64_t TvLumRRResumHoraUsuarioEmpresaAtividade::TotalHorasEscritorioPeriodo() {
    const TnPeriodoResumoHoras periodo = TnPeriodoResumoHoras::Ler(*this);
    std::string sql = " select SUM(T.TEMPOUSO) Tempouso from TEMPOUSO T ";
    // These are the same three date cases as in ClausulaPeriodo, without the selections; with no
    // dates, the whole table is summed.
    if (periodo.TemInicio && periodo.TemFim)
        sql += std::string(" where (T.DATAUSO >= :pDataIni) ") + "and (T.DATAUSO <= :pDataFim) ";
    else if (periodo.TemFim)
        sql += " where (T.DATAUSO <= :pDataFim) ";
    else if (periodo.TemInicio)
        sql += " where (T.DATAUSO >= :pDataIni) ";
    // Valores yields the dates in the order their placeholders appear in the text above.
    Nutildb::TnSQLDataSet total = Nutildb::ExecutarSQL(sql, periodo.Valores());
    // The aggregate returns one row, read as a whole number of seconds.
    return total->Fields(0)->AsLargeInt();
}

std::string TvLumRRResumHoraUsuarioEmpresaAtividade::Titulo(const std::string& nome) const {
    const std::string inicio = RepParam("pDataIni"), fim = RepParam("pDataFim");
    // The period is added only when both dates are given, as in "Resumo de Horas por
    // Usuário/Empresa - Período: 01/03/2025 a 31/03/2025". With one date or none, the title is the
    // name alone.
    if (!Trim(inicio).empty() && !Trim(fim).empty()) return nome + " - Período: " + inicio + " a " + fim;
    return nome;
}

// Runs the layout's query: its select and joins, the date clause, the selections, and its
// grouping and order; then looks the column positions up.
void TvLumRRResumHoraUsuarioEmpresaAtividade::CarregarTempo(const std::string& select, const std::string& groupOrder) {
    const TnPeriodoResumoHoras periodo = TnPeriodoResumoHoras::Ler(*this);
    // The selections follow the date clause in the order user, company, activity, department; when
    // no date is given, the first non-empty one becomes the where clause.
    const std::string sql = select +
                            ClausulaPeriodo(periodo, {AInclusionUsuario, AInclusionEmpresa,
                                                                 AInclusionAtividade, AInclusionDpto}) +
                            groupOrder;
    // Replaces any dataset held before; the positions looked up below belong to this one.
    curTempo = Nutildb::ExecutarSQL(sql, periodo.Valores());
    // Only the columns that both layouts select are looked up here; the activity layout looks up
    // its own columns after this call.
    ixCodigoEmpresa = curTempo->FieldByName("CodigoEmpresa")->GetIndex();
    ixNomeEmpresa = curTempo->FieldByName("NomeEmpresa")->GetIndex();
    ixCodigoUsuario = curTempo->FieldByName("CodigoUsuario")->GetIndex();
    ixNomeUsuarioCompl = curTempo->FieldByName("NomeUsuarioCompl")->GetIndex();
    ixTempoUso = curTempo->FieldByName("TempoUso")->GetIndex();
}

// Must run before the printing loop. Each detail line divides by its user's total over all rows,
// and each company total divides by its company's sum, so both sums need the whole dataset first.
void TvLumRRResumHoraUsuarioEmpresaAtividade::TotalizarHoras() {
    HorasTotais = 0;
    for (curTempo->First(); !curTempo->Eof(); curTempo->Next()) {
        const double tempo = curTempo->Fields(ixTempoUso)->AsFloat();
        // The maps add unrounded seconds per user and company code, while HorasTotais adds each
        // row as a whole number.
        TotalizadorHorasUsuario[Inteiro(ixCodigoUsuario)] += tempo;
        TotalizadorHorasEmpresa[Inteiro(ixCodigoEmpresa)] += tempo;
        HorasTotais += curTempo->Fields(ixTempoUso)->AsLargeInt();
    }
    // Leaves the cursor on the first row for the caller.
    curTempo->First();
}

// Appended after "order by T.CODIGOUSUARIO", hence the leading comma. Companies are ordered within
// each user by code ("1"), by name ("2") or by ascending summed time ("3"), with the code breaking
// ties; any other value keeps only the user order.
std::string TvLumRRResumHoraUsuarioEmpresaAtividade::OrdemEmpresa() const {
    const std::string ordem = RepParam("pOrdenarEmpresa");
    if (ordem == "1") return " ,T.CODIGOEMPRESA ";
    if (ordem == "2") return " ,E.NOMEEMPRESA, T.CODIGOEMPRESA ";
    if (ordem == "3") return " ,Tempouso, T.CODIGOEMPRESA ";
    return "";
}

// Appended after the user and company order, so each user's companies stay together, which the
// break tests in ImprimirPorAtividade rely on. "1" orders by activity code, "2" by description,
// each followed by the department.
std::string TvLumRRResumHoraUsuarioEmpresaAtividade::OrdemAtividade() const {
    const std::string ordem = RepParam("pOrdenarAtividade");
    if (ordem == "1") return " ,T.CODIGOATIVIDADE, D.CODIGODPTOESCRIT ";
    if (ordem == "2") return " ,A.DESCRATIVIDADE, T.CODIGOATIVIDADE, D.DESCRDPTOESCRIT, D.CODIGODPTOESCRIT ";
    return "";
}

void TvLumRRResumHoraUsuarioEmpresaAtividade::ImprimirPorEmpresa() {
    RepParam("RTitulo", Titulo("Resumo de Horas por Usuário/Empresa"));
    // Grouping gives one row per user and company, and the order puts the user first, so the loop
    // sees each user's rows together.
    CarregarTempo(
        " select T.CODIGOUSUARIO, T.CODIGOEMPRESA, E.NOMEEMPRESA, U.NOMEUSUARIOCOMPL, SUM(T.TEMPOUSO) Tempouso from "
        "TEMPOUSO T left join EMPRESA E on T.CODIGOEMPRESA = E.CODIGOEMPRESA left join USUARIO U on T.CODIGOUSUARIO = "
        "U.CODIGOUSUARIO left join ATIVIDADE A on T.CODIGOATIVIDADE = A.CODIGOATIVIDADE  left join DEPARTAMENTOESCRIT "
        "D on A.CODIGODPTOESCRIT = D.CODIGODPTOESCRIT",
        std::string(" group by T.CODIGOUSUARIO ") + ",T.CODIGOEMPRESA " + ",E.NOMEEMPRESA " + ",U.NOMEUSUARIOCOMPL " +
            "order by T.CODIGOUSUARIO " + OrdemEmpresa());
    RepParam("RC1", "Empresa");
    RepParam("RC2", "Razão Social");
    // This layout has no department columns, so those headings are blank.
    RepParam("RC3", "");
    RepParam("RC4", "");
    // -1 makes the first row open a user header without printing a user total.
    ACodigoUsuario = -1;
    AHorasUsuario = 0;
    TotalizarHoras();
    ARegistro = 0;
    const int total = curTempo->RecordCount();
    for (curTempo->First(); !curTempo->Eof(); curTempo->Next()) {
        const int usuario = Inteiro(ixCodigoUsuario);
        // A new user closes the previous user's total (except on the first row) and opens a new
        // header.
        if (usuario != ACodigoUsuario) {
            if (ACodigoUsuario != -1) ImprimirTotalUsuario();
            ImprimirCabecalhoUsuario();
            AHorasUsuario = 0;
        }
        const int64_t s = Segundos();
        const int empresa = Inteiro(ixCodigoEmpresa);
        RepParam("RD21", IntToStr(empresa));
        // Detail section 10 is shared with the activity layout, so the department fields are
        // blanked here.
        RepParam("RD23", "");
        RepParam("RD24", "");
        RepParam("RD25", Tempo(static_cast<double>(s)));
        // This company's share of the user's selected time: 1800 of a user's 7200 seconds gives
        // 25, printed with three decimals.
        RepParam("RD26", Percentual(static_cast<double>(s), TotalizadorHorasUsuario[usuario]));
        // Company code 0 is shown as "Geral" instead of a name.
        RepParam("RD22", empresa == 0 ? "Geral" : Texto(ixNomeEmpresa));
        RepPrintSection(10);
        AHorasUsuario += s;
        // Stored after printing, so the next row is compared with this one.
        ACodigoUsuario = usuario;
        RepShowProgress(++ARegistro, total);
    }
}

void TvLumRRResumHoraUsuarioEmpresaAtividade::ImprimirPorAtividade() {
    RepParam("RTitulo", Titulo("Resumo de Horas por Usuário/Empresa/Atividade"));
    CarregarTempo(
        " select T.CODIGOUSUARIO ,T.CODIGOEMPRESA ,T.CODIGOATIVIDADE ,D.CODIGODPTOESCRIT ,E.NOMEEMPRESA "
        ",U.NOMEUSUARIOCOMPL ,A.DESCRATIVIDADE ,SUM(T.TEMPOUSO) Tempouso ,D.DESCRDPTOESCRIT from TEMPOUSO T left join "
        "EMPRESA E on T.CODIGOEMPRESA = E.CODIGOEMPRESA left join USUARIO U on T.CODIGOUSUARIO = U.CODIGOUSUARIO left "
        "join ATIVIDADE A on T.CODIGOATIVIDADE = A.CODIGOATIVIDADE left join DEPARTAMENTOESCRIT D on "
        "A.CODIGODPTOESCRIT = D.CODIGODPTOESCRIT",
        std::string(" group by T.CODIGOUSUARIO ") + ",T.CODIGOEMPRESA " + ",T.CODIGOATIVIDADE " +
            ",D.CODIGODPTOESCRIT " + ",E.NOMEEMPRESA " + ",U.NOMEUSUARIOCOMPL " + ",A.DESCRATIVIDADE " +
            ",D.DESCRDPTOESCRIT " + "order by T.CODIGOUSUARIO " + ",T.CODIGOEMPRESA" + OrdemAtividade());
    // The activity and department columns exist only in this layout's query, so their positions
    // are found here, after CarregarTempo.
    ixCodigoAtividade = curTempo->FieldByName("CodigoAtividade")->GetIndex();
    ixDescrAtividade = curTempo->FieldByName("DescrAtividade")->GetIndex();
    ixCodigoDptoEscrit = curTempo->FieldByName("CodigoDptoEscrit")->GetIndex();
    ixDescrDptoEscrit = curTempo->FieldByName("DescrDptoEscrit")->GetIndex();
    // Both previous codes start at -1, so the first row opens a user header and a company header
    // without closing anything.
    ACodigoEmpresa = -1;
    ACodigoUsuario = -1;
    AHorasEmpresa = 0;
    AHorasUsuario = 0;
    AImprimir = false;
    RepParam("RC1", "Atividade");
    RepParam("RC2", "Descrição");
    RepParam("RC3", "Departamento");
    RepParam("RC4", "Descrição");
    TotalizarHoras();
    ARegistro = 0;
    const int total = curTempo->RecordCount();
    for (curTempo->First(); !curTempo->Eof(); curTempo->Next()) {
        const int usuario = Inteiro(ixCodigoUsuario);
        const int empresa = Inteiro(ixCodigoEmpresa);
        if (usuario != ACodigoUsuario) {
            // On a user change, the open company group is closed first, then the user's.
            if (ACodigoEmpresa != -1) ImprimirTotalUsuarioEmpresa();
            if (ACodigoUsuario != -1) ImprimirTotalUsuario();
            ImprimirCabecalhoUsuario();
            // The company test below will not fire for the previous user's last company.
            if (empresa == ACodigoEmpresa) ImprimirCabecalhoEmpresa();
            // The company total was just printed, so clearing the flag keeps the company change
            // below from printing it again.
            AImprimir = false;
            AHorasEmpresa = 0;
            AHorasUsuario = 0;
        }
        // A change of company within the same user, or the first row, closes the previous company
        // only if it printed a line, then opens the new header.
        if (empresa != ACodigoEmpresa) {
            if (ACodigoEmpresa != -1 && AImprimir) ImprimirTotalUsuarioEmpresa();
            ImprimirCabecalhoEmpresa();
            AHorasEmpresa = 0;
        }
        const int64_t s = Segundos();
        const int atividade = Inteiro(ixCodigoAtividade);
        RepParam("RD21", Texto(ixCodigoAtividade));
        RepParam("RD25", Tempo(static_cast<double>(s)));
        RepParam("RD26", Percentual(static_cast<double>(s), TotalizadorHorasUsuario[usuario]));
        // An activity code of 0 is shown as "Geral", with blank department fields.
        if (atividade != 0) {
            RepParam("RD22", Texto(ixDescrAtividade));
            RepParam("RD23", Texto(ixCodigoDptoEscrit));
            RepParam("RD24", Texto(ixDescrDptoEscrit));
        } else {
            RepParam("RD22", "Geral");
            RepParam("RD23", "");
            RepParam("RD24", "");
        }
        RepPrintSection(10);
        AImprimir = true;
        AHorasEmpresa += s;
        AHorasUsuario += s;
        RepShowProgress(++ARegistro, total);
        ACodigoUsuario = usuario;
        // Stored last, so ImprimirTotalUsuarioEmpresa, which reads ACodigoEmpresa, reports on the
        // company being closed and not the new one.
        ACodigoEmpresa = empresa;
    }
    // The last company group has no following row to close it.
    if (AHorasEmpresa > 0) ImprimirTotalUsuarioEmpresa();
}

void TvLumRRResumHoraUsuarioEmpresaAtividade::ImprimirCabecalhoUsuario() {
    // The "0000" format pads the code to four digits, so 7 becomes "0007".
    RepParam("RD01", "Usuário: " + FormatFloat("0000", Inteiro(ixCodigoUsuario)) + " - " + Texto(ixNomeUsuarioCompl));
    RepPrintSection(8);
}

void TvLumRRResumHoraUsuarioEmpresaAtividade::ImprimirCabecalhoEmpresa() {
    const int empresa = Inteiro(ixCodigoEmpresa);
    // Company code 0 is shown as "Geral" in the header as well.
    RepParam("RD11", "Empresa: " + FormatFloat("0000", empresa) + " - " + (empresa == 0 ? "Geral" : Texto(ixNomeEmpresa)));
    RepPrintSection(9);
}

void TvLumRRResumHoraUsuarioEmpresaAtividade::ImprimirTotalUsuarioEmpresa() {
    // Called before ACodigoEmpresa takes the next company's code, so the company sum it divides by
    // belongs to the group being closed.
    const double horas = static_cast<double>(AHorasEmpresa);
    RepParam("RD31", "Total de Horas do Usuário na Empresa: " + Tempo(horas) + ", equivalente a " +
                         Percentual(horas, TotalizadorHorasEmpresa[ACodigoEmpresa]) +
                         "% das horas da empresa e a " +
                         Percentual(horas, static_cast<double>(TotalHorasEscritorio)) + "% do escritório");
    RepPrintSection(11);
}

void TvLumRRResumHoraUsuarioEmpresaAtividade::ImprimirTotalUsuario() {
    const double horas = static_cast<double>(AHorasUsuario);
    // Gives the user's share of all selected time (HorasTotais) and of the office's time in the
    // period.
    RepParam("RD41", "Total de Horas do Usuário: " + Tempo(horas) + ", equivalente a " +
                         Percentual(horas, static_cast<double>(HorasTotais)) +
                         "% das horas selecionadas e a " +
                         Percentual(horas, static_cast<double>(TotalHorasEscritorio)) + "% do escritório");
    RepPrintSection(12);
}

void TvLumRRResumHoraUsuarioEmpresaAtividade::ImprimirTotalGeral() {
    const double horas = static_cast<double>(HorasTotais);
    // Printed through RD01 in section 8, the user header section, twice: first the selected hours
    // with their share of the office, then the office total alone.
    RepParam("RD01", "Total de Horas: " + Tempo(horas) + ", equivalente a " +
                         Percentual(horas, static_cast<double>(TotalHorasEscritorio)) +
                         "% das horas do escritório");
    RepPrintSection(8);
    RepParam("RD01", "Total de Horas do Escritório: " + Tempo(static_cast<double>(TotalHorasEscritorio)));
    RepPrintSection(8);
}

VLUM_REGISTRAR_CLASSE(TvLumRRResumHoraUsuarioEmpresaAtividade)
