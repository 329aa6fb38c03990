/*
 * Reads each company's value per competence from recorded time and variable costs. LerValores runs
 * two grouped queries over the period's first to last day: first time per company, user and month,
 * then costs per company and month. Both add into the same map row through linhaDe. In money mode,
 * TnCustosHora loads the users' cost history once and prices each month's time at the cost in
 * force on that competence's last day. Companies met in either query get a row, even when their
 * values stay 0.
 */
#include "platform/office/Vlumentidadecustoacompmensal.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/data/Nutildb.h"

namespace Vlumentidadecustoacompmensal {

namespace {

constexpr const char* kTempos =
    "select T.CODIGOEMPRESA, T.CODIGOUSUARIO, EXTRACT(YEAR FROM T.DATAUSO) ANO, EXTRACT(MONTH FROM T.DATAUSO) MES, "
    "sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T left join USUARIO U on (T.CODIGOUSUARIO = U.CODIGOUSUARIO) "
    "where T.DATAUSO between :pDataIni and :pDataFim and T.CODIGOEMPRESA <> 0 and "
    "{UCASE(U.NOMEUSUARIO)} not like '%#Q'";
constexpr const char* kTemposGrupo =
    " group by T.CODIGOEMPRESA, T.CODIGOUSUARIO, EXTRACT(YEAR FROM T.DATAUSO), EXTRACT(MONTH FROM T.DATAUSO)";

constexpr const char* kCustos =
    "select C.CODIGOEMPRESA, EXTRACT(YEAR FROM C.DATACUSTO) ANO, EXTRACT(MONTH FROM C.DATACUSTO) MES, "
    "sum(C.TOTALCUSTO) TOTALCUSTO from CUSTOESCRITAPONT C where C.DATACUSTO between :pDataIni and :pDataFim";
constexpr const char* kCustosGrupo =
    " group by C.CODIGOEMPRESA, EXTRACT(YEAR FROM C.DATACUSTO), EXTRACT(MONTH FROM C.DATACUSTO)";

// Orders by user and then by date, so each user's list is sorted, which EmVigor's binary search
// needs.
constexpr const char* kHistorico =
    "select UH.CODIGOUSUARIO, UH.DATAHISTORICO, UH.CUSTOHORA from USUARIOHISTORICO UH "
    "where UH.DATAHISTORICO <= :pDataFim order by UH.CODIGOUSUARIO, UH.DATAHISTORICO";

// Each user's costs per hour from their dates on, in date order.
class TnCustosHora {
public:
    explicit TnCustosHora(TDateTime ate) {
        Nutildb::TnSQLDataSet historico = Nutildb::ExecutarSQL(kHistorico, {Variant::FromDate(ate)});
        TField& usuario = *historico->FieldByName("CODIGOUSUARIO");
        TField& data = *historico->FieldByName("DATAHISTORICO");
        TField& custo = *historico->FieldByName("CUSTOHORA");
        for (historico->First(); !historico->Eof(); historico->Next())
            porUsuario_[usuario.AsInteger()].emplace_back(data.AsDateTime(), custo.AsFloat());
    }

    // The cost in force on the date; 0 before the user's first history row.
    double EmVigor(int usuario, TDateTime data) const {
        const auto historico = porUsuario_.find(usuario);
        if (historico == porUsuario_.end()) return 0;
        const auto& linhas = historico->second;
        // Finds the first history row dated after the date; the one before it is the latest row
        // dated on or before it. E.g. with rows at d1 and d3, asking for d2 between them gives
        // d1's cost.
        const auto seguinte = std::upper_bound(linhas.begin(), linhas.end(), data,
                                               [](TDateTime d, const auto& linha) { return d < linha.first; });
        return seguinte == linhas.begin() ? 0.0 : std::prev(seguinte)->second;
    }

private:
    std::map<int, std::vector<std::pair<TDateTime, double>>> porUsuario_;
};

std::vector<double>& linhaDe(TnValoresEmpresas& valores, int empresa, const TnPeriodoCustoTempo& periodo) {
    // Creates the company's row on first use and pads it with 0 to one value per competence.
    auto& linha = valores[empresa];
    linha.resize(periodo.Meses.size(), 0.0);
    return linha;
}

}  // namespace

TnDadosCustoTempo::TnDadosCustoTempo() = default;
TnDadosCustoTempo::~TnDadosCustoTempo() = default;

TnValoresEmpresas TnDadosCustoTempo::LerValores(const TnPeriodoCustoTempo& periodo) const {
    const std::vector<Variant> datas = {Variant::FromDate(periodo.PrimeiroDia()), Variant::FromDate(periodo.UltimoDia())};
    // Listar 0 means minutes; any other value means money.
    const bool minutos = periodo.Listar == kListarMinutos;
    TnValoresEmpresas valores;

    Nutildb::TnSQLDataSet tempos =
        Nutildb::ExecutarSQL(kTempos + periodo.Filtro("T.CODIGOEMPRESA") + kTemposGrupo, datas);
    std::optional<TnCustosHora> custosHora;
    // The cost history is read only in money mode, up to the period's last day.
    if (!minutos) custosHora.emplace(periodo.UltimoDia());
    TField& empresa = *tempos->FieldByName("CODIGOEMPRESA");
    TField& usuario = *tempos->FieldByName("CODIGOUSUARIO");
    TField& ano = *tempos->FieldByName("ANO");
    TField& mes = *tempos->FieldByName("MES");
    TField& segundos = *tempos->FieldByName("TEMPOUSO");
    for (tempos->First(); !tempos->Eof(); tempos->Next()) {
        // Posicao throws ERangeError if a row's year and month fall outside the period.
        const size_t posicao = periodo.Posicao(ano.AsInteger(), mes.AsInteger());
        double& valor = linhaDe(valores, empresa.AsInteger(), periodo)[posicao];
        if (minutos) {
            // Converts seconds to minutes, not rounded; e.g. 5400 seconds give 90.
            valor += segundos.AsFloat() / 60;
        } else {
            // Multiplies seconds by the cost per hour and divides by 3600; e.g. 5400 seconds at 40
            // per hour add 60.
            valor += segundos.AsFloat() * custosHora->EmVigor(usuario.AsInteger(), periodo.UltimoDia(posicao)) / 3600;
        }
    }

    Nutildb::TnSQLDataSet custos = Nutildb::ExecutarSQL(kCustos + periodo.Filtro("C.CODIGOEMPRESA") + kCustosGrupo, datas);
    TField& empresaCusto = *custos->FieldByName("CODIGOEMPRESA");
    TField& anoCusto = *custos->FieldByName("ANO");
    TField& mesCusto = *custos->FieldByName("MES");
    TField& total = *custos->FieldByName("TOTALCUSTO");
    for (custos->First(); !custos->Eof(); custos->Next()) {
        // Also called in minutes mode, so a company with only costs is present with zeros.
        double& valor = linhaDe(valores, empresaCusto.AsInteger(), periodo)[periodo.Posicao(anoCusto.AsInteger(), mesCusto.AsInteger())];
        // Costs add to the value only in money mode.
        if (!minutos) valor += total.AsFloat();
    }
    return valores;
}

}  // namespace Vlumentidadecustoacompmensal
