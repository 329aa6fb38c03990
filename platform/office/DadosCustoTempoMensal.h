#pragma once

// Monthly values per client company that the monthly follow-up reports print: for every
// company selected, one value per competence of a period (minutes of recorded time or money),
// their average and the company's fee, with the totals per month and the total of the fees.
// The units Vlumentidadecustoacompmensal and Vlumentidadetabelacustosacompmensal each derive
// their own data class from TnDadosCustoTempoMensal and read the values their own way.
//
// A data object owns its companies, and a company owns its months. While a data object lives it
// is registered in Handles, so that a host (or a test) can hand it to a report as the decimal
// text of its handle.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/Classes.h"
#include "platform/util/Handles.h"
#include "platform/util/SysUtils.h"

// What the values are: 0 minutes of recorded time, any other value money.
using TnListarCustoTempo = std::uint8_t;
inline constexpr TnListarCustoTempo kListarMinutos = 0;

// ERangeError "Índice fora dos limites: <position>" unless 0 <= position < count.
VLUM_API void VerificarPosicao(int position, size_t count);

// Objects owned by a list and read by position from 0.
template <class T>
class TnListaObjetos {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    T& Items(int position) const {
        VerificarPosicao(position, itens_.size());
        return *itens_[static_cast<size_t>(position)];
    }
    T& Add(std::unique_ptr<T> item) { return *itens_.emplace_back(std::move(item)); }
    void Clear() { itens_.clear(); }

private:
    std::vector<std::unique_ptr<T>> itens_;
};

// Floating values read by position from 0.
class VLUM_API TnArrayValores {
public:
    int Count() const { return static_cast<int>(valores_.size()); }
    double operator[](int position) const {
        VerificarPosicao(position, valores_.size());
        return valores_[static_cast<size_t>(position)];
    }
    void Assign(std::vector<double> valores) { valores_ = std::move(valores); }

private:
    std::vector<double> valores_;
};

class VLUM_API TnMesCustoTempo : public TObject {
public:
    explicit TnMesCustoTempo(double valor = 0) : Valor(valor) {}
    ~TnMesCustoTempo() override;
    double Valor = 0;  // minutes or money
};

class VLUM_API TnCustoTempoEmpresa : public TObject {
public:
    TnCustoTempoEmpresa(int codigo, std::string nome) : Codigo(codigo), Nome(std::move(nome)) {}
    ~TnCustoTempoEmpresa() override;
    int Codigo = 0;
    std::string Nome;
    double Honorario = 0;  // the fee in force in the last month of the period
    double Media = 0;      // the mean of all the company's months
    TnListaObjetos<TnMesCustoTempo> Meses;  // one per competence, in order
};

// The competences being read and the company selection.
struct VLUM_API TnPeriodoCustoTempo {
    std::vector<TDateTime> Meses;  // the first day of each competence, in order
    std::string CodigoEmpresa;     // the inclusion text
    TnListarCustoTempo Listar = kListarMinutos;

    TDateTime PrimeiroDia() const { return Meses.front(); }
    // The last day of a competence, or of the last one, without time.
    TDateTime UltimoDia(size_t posicao) const { return IncMonth(Meses[posicao], 1) - 1; }
    TDateTime UltimoDia() const { return UltimoDia(Meses.size() - 1); }
    // The SQL condition " and <field in the inclusion>", or empty when the text selects all.
    std::string Filtro(const std::string& campo) const;
    // Position of the competence of the year and month; ERangeError outside the period.
    size_t Posicao(int ano, int mes) const;
};

// Per company code, its value in each competence; a company is present when it has time or
// cost in the period, even if its values come to 0.
using TnValoresEmpresas = std::map<int, std::vector<double>>;

class VLUM_API TnDadosCustoTempoMensal : public TObject {
public:
    TnDadosCustoTempoMensal();
    ~TnDadosCustoTempoMensal() override;

    int32_t Handle() const { return handle_.Valor(); }

    // Selection, set before CarregaDados.
    TDateTime DataInicial = 0;
    TDateTime DataFinal = 0;
    std::string CodigoEmpresa;  // inclusion text; blank selects every company
    TnListarCustoTempo Listar = kListarMinutos;
    std::uint8_t Ordenar = 0;   // 1 by name, otherwise by code

    // Results.
    TnListaObjetos<TnCustoTempoEmpresa> Empresas;  // in print order
    TnArrayValores TotaisMes;  // per competence, over the listed companies
    double TotalHonorario = 0;

    // Reads the companies of EMPRESA in the selection that have time, cost or a fee in the
    // period, each with one value per competence (0 where nothing was recorded). A period whose
    // end month lies before its start month has no competences and lists nobody.
    void CarregaDados();

protected:
    virtual TnValoresEmpresas LerValores(const TnPeriodoCustoTempo& periodo) const = 0;

private:
    TnHandleRegistrado handle_;
};
