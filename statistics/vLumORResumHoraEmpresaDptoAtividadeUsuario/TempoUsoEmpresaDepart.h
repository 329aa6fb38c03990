#pragma once

// The time-use tree of the monthly hours summary: company > office department >
// activity or user, one amount per month of the period (seconds), with totals and averages.
// Every list owns its nodes; a result owns its companies.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/memtable/TnClientDataSet.h"
#include "statistics/shared/TipoRateioTempoUso.h"

enum class TnOrdenarTempoUso { tusCodigoEmpresa, tusRazaoSocialEmpresa };
enum class TnQuebraTempoUso { tqtEmpresa, tqtEmpresaDepart, tqtEmpresaDepartUsuario, tqtEmpresaDepartAtiv };

using TnDoubleArray = std::vector<double>;

// The code of the office block's one company node, "Total Escritório".
inline constexpr int32_t kCodigoEscritorio = -999;

template <class T>
using TnListaDona = std::vector<std::unique_ptr<T>>;

// An activity or user node; also the per-month total of a list of companies.
class TnTempoUsoDetalhe {
public:
    // Months all zero, as are Total and Media.
    TnTempoUsoDetalhe(int32_t codigo, std::string nome, int meses);
    virtual ~TnTempoUsoDetalhe();
    TnTempoUsoDetalhe(const TnTempoUsoDetalhe&) = delete;
    TnTempoUsoDetalhe& operator=(const TnTempoUsoDetalhe&) = delete;

    int32_t Codigo;
    std::string Nome;
    TnDoubleArray Tempos;  // seconds, one element per month of the period
    double Total = 0;      // seconds
    double Media = 0;      // seconds per month, months without time included

    // Total := sum of the months; Media := Total / number of months.
    void CalcularTotalMedia();
};

class TnTempoUsoDepartamento : public TnTempoUsoDetalhe {
public:
    using TnTempoUsoDetalhe::TnTempoUsoDetalhe;
    ~TnTempoUsoDepartamento() override;

    TnListaDona<TnTempoUsoDetalhe> TempoUsoAtividadeList;
    TnListaDona<TnTempoUsoDetalhe> TempoUsoUsuarioList;
};

class TnTempoUsoEmpresa : public TnTempoUsoDetalhe {
public:
    TnTempoUsoEmpresa(int32_t codigo, std::string nome, int meses, bool margemLucro = false);
    ~TnTempoUsoEmpresa() override;

    bool MargemLucro;  // the company has a row in CFGEMPRESAORG
    TnListaDona<TnTempoUsoDepartamento> TempoUsoDepartamentoList;
};

// A result: the companies, and the per-month sums over them (none for an empty office block).
class TnDadosResumoHorasEmpresaDepart {
public:
    TnDadosResumoHorasEmpresaDepart();
    ~TnDadosResumoHorasEmpresaDepart();
    TnDadosResumoHorasEmpresaDepart(const TnDadosResumoHorasEmpresaDepart&) = delete;
    TnDadosResumoHorasEmpresaDepart& operator=(const TnDadosResumoHorasEmpresaDepart&) = delete;

    TnListaDona<TnTempoUsoEmpresa> TempoUsoEmpresaList;
    std::unique_ptr<TnTempoUsoDetalhe> TotalizacaoEmpresas;
};

namespace ResumoHoras {

// Ascending code order: negative, zero or positive. The codes are compared, not subtracted,
// so codes far apart cannot overflow.
int CompararCodigos(int32_t esquerda, int32_t direita);

// An amount of seconds as the summary prints it: below 1 second (and for a value that is no
// number) "0:00:00"; otherwise rounded to the nearest whole second, halves to the even
// second, as "%h:%mm:%ss" (0.4 gives "0:00:00", 3599.5 gives "1:00:00").
std::string FormatarTempo(double segundos);

}  // namespace ResumoHoras

struct TnComparerDetalhe {
    int Compare(const TnTempoUsoDetalhe& left, const TnTempoUsoDetalhe& right) const {
        return ResumoHoras::CompararCodigos(left.Codigo, right.Codigo);
    }
};

struct TnComparerDpto {
    int Compare(const TnTempoUsoDepartamento& left, const TnTempoUsoDepartamento& right) const {
        return ResumoHoras::CompararCodigos(left.Codigo, right.Codigo);
    }
};

namespace ResumoHoras {

// Sorts an owning list with a comparer's Compare.
template <class T, class Comparer>
void OrdenarLista(TnListaDona<T>& lista, const Comparer& comparer) {
    std::stable_sort(lista.begin(), lista.end(), [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
        return comparer.Compare(*a, *b) < 0;
    });
}

}  // namespace ResumoHoras

// One field reference per column of the time query, named as the column; a column the
// query lacks (the user columns in activity mode, the activity columns otherwise) is null.
// The fields belong to the data set the map was made from.
struct TnMapDadosTempoUso {
    TField* CODIGOEMPRESA = nullptr;
    TField* NOMEEMPRESA = nullptr;
    TField* CODIGODPTOESCRIT = nullptr;
    TField* DESCRDPTOESCRIT = nullptr;
    TField* CODIGOATIVIDADE = nullptr;
    TField* DESCRATIVIDADE = nullptr;
    TField* CODIGOUSUARIO = nullptr;
    TField* NOMEUSUARIOCOMPL = nullptr;
    TField* MARGEMLUCRO = nullptr;
    TField* ANO = nullptr;
    TField* MES = nullptr;
    TField* TEMPOUSOMES = nullptr;

    // Points each reference at the data set's field of the same name (ignoring case).
    static std::unique_ptr<TnMapDadosTempoUso> Mapear(const TnClientDataSet& dados);
    // The field; Exception naming the column when the query has none.
    static TField& Exigir(TField* campo, const char* nome);
};
