#pragma once

// Partners' meeting minutes per company or per establishment, on numbered book pages: each
// company's minutes of the period, with an extract of its accounts and its partners' quotas
// when the layout asks, then the acknowledgement and the signatures. In the parameter dialog
// the report adds a button to the host's window that configures book and page numbers per
// establishment for the prints of the same report object.

#include <memory>
#include <string>

#include "frame/kpxBaseDllReg.h"
#include "platform/data/Nutildb.h"
#include "platform/datamodules/TnCtbDMPlanilha.h"
#include "platform/report/Kpxutilapp.h"

class TvLumORAtaSocio : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.1.92.0]"; }
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override;
    // The dialog side: the "Configuracao" button of the host's window, the dependent
    // parameters, and the book-and-page configuration that prints of this object read.
    void DepoisConfigurar(TObject* control) override;
    void DoParamChange(TObject* sender, TkqdParamItem* item) override;

private:
    bool ConfiguracaoHabilitada();
    bool MostraUm(const std::string& parametro);
    void ConfigurarLivroFolha(TObject* sender);
    // The configuration's rows when its key is the parameters' texts; null otherwise.
    std::unique_ptr<TnClientDataSet> ConfiguracaoDasEmpresas(const std::string& codigoEmpresa,
                                                             const std::string& codigoEstab);

    int AlturaBandas();
    void MontarEmpresas(bool cadaFilial, const std::string& codigoEmpresa, const std::string& codigoEstab);
    void PrepararCabecalho(bool incluirLogo, bool inclLivroFol, const std::string& codigoEstab);
    void LerAtas(int codigoEmpresa);
    void ImprimirAtas();
    void ImprimirExtrato();
    void ImprimirSocios();
    void ImprimirAssinaturasEmpresa();
    int Variavel(const std::string& nome) const;
    int CodigoEmpresa() const { return curEmpresa->Fields(ixCodigoEmpresa)->AsInteger(); }
    void DoImpressaoCabecalho(TObject* sender, int section);
    void DoAjustarRelatorio(TObject* sender, int section);

    int ixCodigoEmpresa = 0, ixNomeEmpresa = 0, ixLogoEmpresa = 0, ixCodigoEstab = 0, ixLivro = 0, ixFolha = 0,
        ixIndice = 0;
    int ixctbVSetEmpresa = 0, ixctbVReplicacao = 0, ixctbVSocios = 0;
    int ixNomeSocio = 0, ixQuantCotas = 0, ixValorNominalCotas = 0;
    bool FQuebraPagAta = false;
    std::string FSeqAta;
    std::string FOldConfCodEmpresa, FOldConfCodEstab, FOldCodigoEstab;
    std::unique_ptr<TnClientDataSet> curEmpresa;
    Nutildb::TnSQLDataSet cdsSocio;
    Nutildb::TnSQLDataSet cdsAtaSocio;
    std::unique_ptr<TnClientDataSet> cdsConfLivroFolha;
    TAction* FAction = nullptr;
    std::unique_ptr<TnAction> FActionPlanilha;
    std::unique_ptr<TnCtbDMPlanilha> FPlanilha;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TkqdImage* FImgLogo = nullptr;
    bool FImpSocio = false;
    bool FImpContador = false;
    std::string FCodigoCont;
    TDateTime FDataInicial = 0;
    TDateTime FDataFinal = 0;
};

