#pragma once

// Stands in for the host's entry-count module in the entry-count reports' tests: the same inputs
// and result columns, rows given by the test, and a note of the inputs of every run.

#include <functional>
#include <string>
#include <vector>

#include "platform/datamodules/TnDMPowerParam.h"
#include "platform/office/Vlumsfuncoes_u.h"
#include "platform/report/Kpxclass.h"
#include "platform/util/Handles.h"
#include "platform/util/SysUtils.h"

struct Linha {
    int empresa, estab, usuario;
    const char* nome;
    int modulo, digitados, importados, automaticos;
    const char* origem;
};

// Rows of a run, given the start of the period the module is asked for.
using FonteLinhas = std::function<std::vector<Linha>(TDateTime dataIni)>;

// Stands in for the host's entry-count module: the same inputs and result columns, the rows
// from the test, and a note of the inputs of every run.
class ModuloSubstituto : public TnDMPowerParam {
public:
    ModuloSubstituto(FonteLinhas fonte, std::vector<std::string>& entradas)
        : fonte_(std::move(fonte)), entradas_(entradas), resultado_(CriarResultado("nClientDataSet")) {
        PowerParam().Add("pDataIni", TkqdParamKind::Date);
        PowerParam().Add("pDataFim", TkqdParamKind::Date);
        for (const char* nome : {"pQuebra", "pCodigoCfgApont", "pDigitImport", "pInclusionEmpresa", "pInclusionEstab",
                                 "pInclusionUsuario", "pProgresso"})
            PowerParam().Add(nome, TkqdParamKind::String);
    }

    void Processar() override {
        const TkqdPowerParam& p = PowerParam();
        entradas_.push_back(p.GetValues("pDataIni") + "-" + p.GetValues("pDataFim") + " quebra=" + p.GetValues("pQuebra") +
                            " cfg=" + p.GetValues("pCodigoCfgApont") + " origem=" + p.GetValues("pDigitImport") +
                            " empresa=" + p.GetValues("pInclusionEmpresa") + " estab=" + p.GetValues("pInclusionEstab") +
                            " usuario=" + p.GetValues("pInclusionUsuario") +
                            (Handles::ProcurarComo<TkpxReport>(StrToIntDef(p.GetValues("pProgresso"), 0)) ? " relatorio"
                                                                                                            : ""));
        resultado_.SetIndexFieldNames("");
        resultado_.Close();
        TFieldDefs& campos = resultado_.FieldDefs();
        campos.Clear();
        for (const char* nome : {"CodigoEmpresa", "CodigoEstab", "CodigoUsuario"}) campos.Add(nome, TFieldType::ftInteger);
        campos.Add("NomeUsuario", TFieldType::ftString, 30);
        campos.Add("CodigoModulo", TFieldType::ftInteger);
        campos.Add("CodigoServicoEscrit", TFieldType::ftInteger);
        campos.Add("NomeModulo", TFieldType::ftString, 60);
        for (const char* nome : {"QtdadeDigit", "QtdadeImport", "QtdadeAutom"}) campos.Add(nome, TFieldType::ftInteger);
        campos.Add("CodigoModuloOrigem", TFieldType::ftString, 30);
        resultado_.CreateDataSet();
        for (const Linha& l : fonte_(p.Param("pDataIni").GetAsDate()))
            resultado_.AppendRecord({l.empresa, l.estab, l.usuario, l.nome, l.modulo, Vlumsfuncoes_u::PegarCodigoModulo(l.modulo),
                                     Vlumsfuncoes_u::PegarCaptionModuloSubDivisao(l.modulo), l.digitados, l.importados,
                                     l.automaticos, l.origem});
    }

private:
    FonteLinhas fonte_;
    std::vector<std::string>& entradas_;
    TnClientDataSet& resultado_;
};
