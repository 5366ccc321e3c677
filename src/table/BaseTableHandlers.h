// The table handlers whose base does nothing but report itself, listed once: the base declares and
// defines each from these lists. The handlers with a base behaviour of their own are declared one by one
// in BaseTable.h.
#pragma once

// Handlers that take an event.
#define TABLE_EVENT_HANDLERS(X) \
    X(EventStartNewRound)       \
    X(EventGambleCard)          \
    X(HaPhom)                   \
    X(GuiBai)                   \
    X(EventDrawCard)            \
    X(AnBaiEvent)               \
    X(EventDoDealCards)         \
    X(ChangeOwnerEvent)         \
    X(EventShowResult)          \
    X(EventSkipTurn)            \
    X(EventSpecialResult)       \
    X(EventEnd)                 \
    X(EventEarlyWin)            \
    X(EventStartBet)            \
    X(EventCountDownStartRound) \
    X(CaiCanCuaEvent)           \
    X(HanhDongTungXucXac)       \
    X(DatCuaTaiXiu)             \
    X(KetThucTungXucXac)        \
    X(EventCountDownBaoSam)     \
    X(EventBaoSam)              \
    X(EventSellCua)             \
    X(EventBuyCua)              \
    X(EventBet)                 \
    X(EventOpenBat)             \
    X(EventBeBanker)            \
    X(EventActionXocDia)        \
    X(ShowCardsEarlyWin)        \
    X(EventReBet)               \
    X(EventDoubleBet)           \
    X(EventHideCard)            \
    X(EventXepBaiMauBinh)       \
    X(EventCheckActionInTable)  \
    X(EventChicken)             \
    X(EventLatBai)              \
    X(BatDauChoiChan)           \
    X(MoNoc)                    \
    X(CuaDuoi)                  \
    X(Chiu)                     \
    X(ChoChiu)                  \
    X(ChoXuongCuoc)             \
    X(NCXuongCuoc)              \
    X(BoChiu)                   \
    X(BoU)                      \
    X(TraCua)                   \
    X(XemNoc)                   \
    X(VaoGaLang)                \
    X(ChoU)                     \
    X(BiBaoLoi)                 \
    X(HoaCaLang)                \
    X(RutThemBaiXiDach)         \
    X(DangXiDach)               \
    X(XetXiDach)                \
    X(EventEndBlackJack)        \
    X(CapNhatTienGaEvent)       \
    X(CaiCanCuaXocDia)          \
    X(DemNguocChonCuoc)         \
    X(ThayDoiTrangThaiChonOanTuTi)

// Handlers that take an operation response. HaPhom, GuiBai and RutThemBaiXiDach also take events.
#define TABLE_RESPONSE_HANDLERS(X) \
    X(ResponseStartNewRound)       \
    X(HaPhom)                      \
    X(GuiBai)                      \
    X(ResponseDrawCard)            \
    X(LoiAnBai)                    \
    X(ResponseDoDealCards)         \
    X(ResponseShowResult)          \
    X(ResponseEnd)                 \
    X(ResponseBetting)             \
    X(CaiCanCua)                   \
    X(DatCua)                      \
    X(ResponseBeBanker)            \
    X(ResponseSellCua)             \
    X(ResponseBet)                 \
    X(ResponseHandRank)            \
    X(ResponseDoubleBet)           \
    X(ResponseHideCard)            \
    X(ResponseXepBaiMauBinh)       \
    X(SetListLichSuBauCua)         \
    X(ResponseChicken)             \
    X(LatBaiResponse)              \
    X(LoiBaoU)                     \
    X(TraCuaOperation)             \
    X(RutThemBaiXiDach)            \
    X(ResponseStopBlackJack)       \
    X(CapNhatTienGaRespon)         \
    X(ChonKieuCuocOanTuTi)         \
    X(RandomKieuCuoc)              \
    X(ResponseBaoBinh)             \
    X(SetDSGiaiXoSo)               \
    X(LoiHaPhom)
