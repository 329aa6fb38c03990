/*
 * Builds the in-memory time table that the listings walk: one row per key pair and month, indexed
 * CHAVE1;CHAVE2;ANO;MES, with company and user as keys in the grouping's order. The constructor
 * first loads the office-time cursor, whose SoGlobal flag starts at '1' for every user and month.
 * It then fills the table from company time, and each copied row clears the flag of its user's
 * month, so the months left flagged are those with office time only. Depending on the rule, zero
 * rows are added for the equal splits, or the office-only months become company-0 rows when
 * listing by user. The company and user selections are applied last, as the table's filter.
 */
#include "TempoUsoUsuarioMensal.h"

#include "CodigoFormatado.h"
#include "platform/util/Nutil.h"
#include "platform/util/Nutilinclusao.h"

namespace {

constexpr const char* kIndiceTempoUso = "CHAVE1;CHAVE2;ANO;MES";
constexpr const char* kHorasSomenteGlobais = "Horas Somente Globais";

// The statement with its one "%s" replaced by the text.
std::string Formatar(const std::string& statement, const std::string& texto) {
    std::string resultado = statement;
    resultado.replace(resultado.find("%s"), 2, texto);
    return resultado;
}

// The key expressions of the time query by grouping and order; empty for any other value,
// which the query then refuses.
struct ChavesTempoUso {
    std::string Chave1;
    std::string Chave2;
};

ChavesTempoUso MontarChaves(int quebra, int ordenar) {
    std::string empresa;
    std::string usuario;
    if (ordenar == 0) {
        empresa = "E.CODIGOEMPRESA";
        usuario = "U.CODIGOUSUARIO";
    } else if (ordenar == 1) {
        // Appending the code keeps two companies or users with the same name under separate keys.
        empresa = "E.NOMEEMPRESA || cast(E.CODIGOEMPRESA as varchar(10))";
        usuario = "U.NOMEUSUARIOCOMPL || cast(U.CODIGOUSUARIO as varchar(10))";
    }
    if (quebra == 1) return {empresa, usuario};
    if (quebra == 2) return {usuario, empresa};
    return {};
}

// field IN ( codes ) for the codes of base that the inclusion selects; empty when the
// inclusion is blank or selects none of them.
std::string MontarFiltroIn(const std::string& field, const std::string& inclusao, const std::string& base) {
    const std::string selecao = Trim(inclusao);
    if (selecao.empty()) return "";
    Nutildb::TnSQLDataSet codigos =
        Nutildb::ExecutarSQL(base + " where " + Nutilinclusao::FilterInterval({field}, selecao, {1}, false, 1));
    std::string filtro;
    for (codigos->First(); !codigos->Eof(); codigos->Next())
        filtro += (filtro.empty() ? field + " IN ( " : ", ") + Nutil::ValorParaFiltro(codigos->Fields(0)->AsInteger());
    if (!filtro.empty()) filtro += ")";
    return filtro;
}

}  // namespace

TnTempoUsoUsuarioMensal::TnTempoUsoUsuarioMensal(const TnParametrosHorasUsuario& parametros)
    : parametros_(parametros) {
    // Must run first: the table copy reads and updates the office-time cursor and the SoGlobal
    // field that this call sets up.
    CarregarCursores();
    CarregarCdsTempoUso();
}

void TnTempoUsoUsuarioMensal::CarregarCursores() {
    // The period runs from the start date to the last day of the end date's month, so an end date
    // of 10/02 still takes all of February.
    const std::vector<Variant> periodo = {Variant::FromDate(parametros_.CompetInicial),
                                          Variant::FromDate(EndOfTheMonth(parametros_.CompetFinal))};
    std::string condicaoUsuario;
    // The user selection narrows only the office-time query; its condition text replaces the %s.
    if (!parametros_.CodigoUsuarioIncl.empty())
        condicaoUsuario =
            Nutilinclusao::FilterInterval({"U.CODIGOUSUARIO"}, Trim(parametros_.CodigoUsuarioIncl), {1}, true, 1);
    // One row per user, year and month of office time (company 0). Each row is flagged SoGlobal
    // '1' until company time of the same user and month is copied.
    curTempoGlobalUsuario_ = Nutildb::ExecutarSQL(
        Formatar(" select T.CODIGOUSUARIO , U.NOMEUSUARIOCOMPL , EXTRACT(YEAR FROM T.DATAUSO) ANO , EXTRACT(MONTH "
                 "FROM T.DATAUSO) MES , '1' as SoGlobal , 0.0 as Saldo , sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T, "
                 "USUARIO U where T.DATAUSO between :pDataIni and :pDataFim and T.CODIGOEMPRESA = 0 and "
                 "T.CODIGOUSUARIO = U.CODIGOUSUARIO %s group by T.CODIGOUSUARIO, U.NOMEUSUARIOCOMPL, ANO, MES, "
                 "SoGlobal, Saldo order by T.CODIGOUSUARIO, ANO, MES",
                 condicaoUsuario),
        periodo);
    curTempoNaoGlobalUsuario_ = Nutildb::ExecutarSQL(
        " select T.CODIGOUSUARIO , EXTRACT(YEAR FROM T.DATAUSO) ANO , EXTRACT(MONTH FROM T.DATAUSO) MES , "
        "sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T where T.DATAUSO between :pDataIni and :pDataFim and "
        "T.CODIGOEMPRESA <> 0 group by T.CODIGOUSUARIO, ANO, MES order by T.CODIGOUSUARIO, ANO, MES ",
        periodo);
    IndexarTempoPorUsuario(*curTempoGlobalUsuario_);
    IndexarTempoPorUsuario(*curTempoNaoGlobalUsuario_);
    // Cached so the flag of the row the cursor stands on can be read and cleared without a lookup
    // by name.
    soGlobal_ = curTempoGlobalUsuario_->FieldByName("SoGlobal");
}

void TnTempoUsoUsuarioMensal::CarregarCdsTempoUso() {
    const ChavesTempoUso chaves = MontarChaves(parametros_.Quebra, parametros_.Ordenar);
    CriarCdsTempoUso();
    // Company time goes in first, because the zero rows are checked with FindKey against it and
    // the office-only rows depend on the flags it clears.
    CopiarTempoUso(chaves.Chave1, chaves.Chave2);
    // Equal splits get zero rows, and the proportional rule listed by user gets company-0 rows.
    // Listed by company under the proportional rule, the office-only months stay out of the table
    // and are shared by the listing at each company's end.
    if (parametros_.FormaRateioHoras != TnTipoRateioTempoUso::ttrHorasCadaEmpresa)
        AdicionarZerosRateioIgual(chaves.Chave1, chaves.Chave2);
    else if (parametros_.Quebra == 2)
        AdicionarHorasSomenteGlobais();
    // The filter is set only after all rows exist, so FindKey above searched the unfiltered table.
    cdsTempoUso_->SetFilter(MontarFiltroEmpresaUsuario());
    cdsTempoUso_->SetFiltered(true);
}

void TnTempoUsoUsuarioMensal::CriarCdsTempoUso() {
    cdsTempoUso_ = std::make_unique<TnClientDataSet>();
    TFieldDefs& defs = cdsTempoUso_->FieldDefs();
    // The column order matches the nine columns of the time queries, because AdicionarTempoUso
    // copies by position.
    defs.Add("CHAVE1", TFieldType::ftString, 250);
    defs.Add("CHAVE2", TFieldType::ftString, 250);
    defs.Add("CODIGOEMPRESA", TFieldType::ftInteger);
    defs.Add("CODIGOUSUARIO", TFieldType::ftInteger);
    defs.Add("NOMEEMPRESA", TFieldType::ftString, 100);
    defs.Add("NOMEUSUARIOCOMPL", TFieldType::ftString, 100);
    defs.Add("ANO", TFieldType::ftInteger);
    defs.Add("MES", TFieldType::ftInteger);
    defs.Add("TEMPOUSOMES", TFieldType::ftInteger);
    // The index is set before CreateDataSet so rows stay in key order, which the listing walk and
    // FindKey both depend on.
    cdsTempoUso_->SetIndexFieldNames(kIndiceTempoUso);
    cdsTempoUso_->CreateDataSet();
}

// Every company's time per user and month of the period.
void TnTempoUsoUsuarioMensal::CopiarTempoUso(const std::string& chave1, const std::string& chave2) {
    // The inner joins leave out time whose company or user has no row in EMPRESA or USUARIO.
    Nutildb::TnSQLDataSet curTempoUso = Nutildb::ExecutarSQL(
        "SELECT (" + chave1 + ") CHAVE1" + ", (" + chave2 + ") CHAVE2" + ", E.CODIGOEMPRESA" + ", U.CODIGOUSUARIO" +
            ", E.NOMEEMPRESA" + ", U.NOMEUSUARIOCOMPL" + ", EXTRACT(YEAR FROM T.DATAUSO) ANO" +
            ", EXTRACT(MONTH FROM T.DATAUSO) MES" + ", SUM(T.TEMPOUSO) TEMPOUSOMES" + " FROM TEMPOUSO T " +
            "JOIN EMPRESA E ON E.CODIGOEMPRESA = T.CODIGOEMPRESA " +
            "JOIN USUARIO U ON U.CODIGOUSUARIO = T.CODIGOUSUARIO " +
            "WHERE T.DATAUSO >= :DataInicial  AND T.DATAUSO <= :pDataFinal " + " GROUP BY CHAVE1 " + ", CHAVE2 " +
            ", E.CODIGOEMPRESA " + ", U.CODIGOUSUARIO " + ", E.NOMEEMPRESA " + ", U.NOMEUSUARIOCOMPL " + ", ANO " +
            ", MES " + "ORDER BY CHAVE1 " + ",CHAVE2 " + ",ANO " + ",MES ",
        {Variant::FromDate(parametros_.CompetInicial), Variant::FromDate(EndOfTheMonth(parametros_.CompetFinal))});
    // Each row goes through AdicionarTempoUso, which also clears that month's office-only flag.
    for (curTempoUso->First(); !curTempoUso->Eof(); curTempoUso->Next()) AdicionarTempoUso(*curTempoUso);
}

// Under the equal splits every company of the split gets a row, of zero seconds when it has
// none, for each user and month with office time, to carry the company's share.
void TnTempoUsoUsuarioMensal::AdicionarZerosRateioIgual(const std::string& chave1, const std::string& chave2) {
    // Crosses every company of the split with every user, for one year and month passed as
    // parameters; EmpresasRateioIgual supplies the company source that replaces %s.
    const std::string statement = Formatar(
        "SELECT (" + chave1 + ") CHAVE1 " + ",(" + chave2 + ") CHAVE2 " + ", E.CODIGOEMPRESA " + ", U.CODIGOUSUARIO " +
            ", E.NOMEEMPRESA " + ", U.NOMEUSUARIOCOMPL " + ", Cast(:pAno as int) as ANO " +
            ", Cast(:pMes as int) as MES " + ", 0.0 as TEMPOUSOMES " + "from %s, USUARIO U " +
            "ORDER BY CHAVE1 " + ",CHAVE2 " + ",ANO " + ",MES ",
        EmpresasRateioIgual(parametros_.FormaRateioHoras));
    TnClientDataSet& global = *curTempoGlobalUsuario_;
    // From the first day of the start month, so that the end month is never stepped over.
    for (TDateTime mes = StartOfTheMonth(parametros_.CompetInicial); mes <= parametros_.CompetFinal;
         mes = IncMonth(mes)) {
        // Example: 20/01 to 10/02 visits 01/01 and 01/02. Stepping from 20/01 would reach 20/02,
        // which is past 10/02, and February would get no zero rows.
        Nutildb::TnSQLDataSet curTempoUso =
            Nutildb::ExecutarSQL(statement, {FormatDateTime("yyyy", mes), FormatDateTime("mm", mes)});
        TField& codigoUsuario = *curTempoUso->FieldByName("CODIGOUSUARIO");
        TField& ano = *curTempoUso->FieldByName("ANO");
        TField& numeroMes = *curTempoUso->FieldByName("MES");
        for (curTempoUso->First(); !curTempoUso->Eof(); curTempoUso->Next()) {
            // Only users with office time in that month get zero rows.
            if (!LocalizarTempoUsuario(global, codigoUsuario.AsInteger(), ano.AsInteger(), numeroMes.AsInteger()))
                continue;
            // Builds the key the same way AdicionarTempoUso stores it, as raw text by name or as a
            // "0000" code, so FindKey can match existing rows.
            const auto chave = [&](int coluna) {
                const TField& campo = *curTempoUso->Fields(coluna);
                return parametros_.Ordenar == 1 ? campo.AsString() : CodigoFormatado(campo.AsFloat());
            };
            // A pair that already has company time keeps its row. Otherwise the zero row is added,
            // and through AdicionarTempoUso that also clears the month's office-only flag.
            if (!cdsTempoUso_->FindKey({chave(0), chave(1), ano.AsInteger(), numeroMes.AsInteger()}))
                AdicionarTempoUso(*curTempoUso);
        }
    }
}

// Under the proportional rule, listed by user: the months in which a user recorded office
// time only, as the user's rows of company 0.
void TnTempoUsoUsuarioMensal::AdicionarHorasSomenteGlobais() {
    TnClientDataSet& global = *curTempoGlobalUsuario_;
    TField& codigoUsuario = *global.FieldByName("CODIGOUSUARIO");
    TField& nomeUsuario = *global.FieldByName("NOMEUSUARIOCOMPL");
    TField& ano = *global.FieldByName("ANO");
    TField& mes = *global.FieldByName("MES");
    TField& tempo = *global.FieldByName("TEMPOUSO");
    const bool porCodigo = parametros_.Ordenar == 0;
    for (global.First(); !global.Eof(); global.Next()) {
        // Skips months that a copied company row has already cleared.
        if (soGlobal_->AsString() != "1") continue;
        // CHAVE1 is the user key in the form MontarChaves gives it. CHAVE2 is "0000" by code, or
        // the label after a space by name. The company code is 0.
        cdsTempoUso_->AppendRecord({porCodigo ? CodigoFormatado(codigoUsuario.AsInteger())
                                              : nomeUsuario.AsString() + IntToStr(codigoUsuario.AsInteger()),
                                    porCodigo ? std::string("0000") : std::string(" ") + kHorasSomenteGlobais, 0,
                                    codigoUsuario.Value(), kHorasSomenteGlobais, nomeUsuario.Value(),
                                    ano.Value(), mes.Value(), tempo.Value()});
    }
}

// Copies a row of a time query (the nine columns in the table's order) into the time table;
// by code, the keys are stored as "0000" so that their text order is the numeric one. The
// user's office time of that month is then no longer office time only.
void TnTempoUsoUsuarioMensal::AdicionarTempoUso(const TnClientDataSet& origem) {
    TnClientDataSet& tabela = *cdsTempoUso_;
    tabela.Append();
    for (int coluna = 0; coluna < tabela.FieldCount(); ++coluna) {
        const TField& campo = *origem.Fields(coluna);
        // By code, the first two columns are stored formatted: 7 becomes "0007", which sorts
        // before "0012" as text, while "7" would sort after "12".
        if (coluna < 2 && parametros_.Ordenar == 0)
            tabela.Fields(coluna)->SetAsString(CodigoFormatado(campo.AsFloat()));
        else
            tabela.Fields(coluna)->SetValue(campo.Value());
    }
    tabela.Post();
    // Columns 3, 6 and 7: the user, the year and the month.
    if (LocalizarTempoUsuario(*curTempoGlobalUsuario_, origem.Fields(3)->AsInteger(), origem.Fields(6)->AsInteger(),
                              origem.Fields(7)->AsInteger()) &&
        soGlobal_->AsString() == "1") {
        curTempoGlobalUsuario_->Edit();
        soGlobal_->SetAsString("0");
        curTempoGlobalUsuario_->Post();
    }
}

// Joins the two IN filters with "and" and wraps the result in parentheses; with no selection the
// empty text leaves the table unfiltered. Selecting only users, for example, gives " (
// CODIGOUSUARIO IN ( …))".
std::string TnTempoUsoUsuarioMensal::MontarFiltroEmpresaUsuario() const {
    const std::string empresas =
        MontarFiltroIn("CODIGOEMPRESA", parametros_.CodigoEmpresaIncl, "select CODIGOEMPRESA from EMPRESA ");
    const std::string usuarios =
        MontarFiltroIn("CODIGOUSUARIO", parametros_.CodigoUsuarioIncl, "select CODIGOUSUARIO from USUARIO ");
    std::string filtro = empresas;
    if (!usuarios.empty()) filtro = Trim(empresas).empty() ? usuarios : empresas + " and " + usuarios;
    return filtro.empty() ? filtro : " ( " + filtro + ")";
}
