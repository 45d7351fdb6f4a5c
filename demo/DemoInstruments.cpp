/*
 * Builds one fixed list of instruments and serves it by position or by code. build() puts the
 * well-known entries first, then adds generated ones until the list is full, skipping codes and
 * names already used. The list is made on the first call of instruments() and then shared; the
 * code index is made from it on the first lookup. Neither changes afterwards, so references and
 * pointers into the list stay valid while the program runs.
 */
#include "DemoInstruments.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <random>

namespace Demo {

namespace {

// Counts the well-known entries too. The 101 code blocks with endings 001 to 999 give 100,899
// six-digit codes, and generatedName() gives 102,000 names. Beyond the first limit codes grow a
// seventh digit; beyond the second the name loop in build() would never end.
const int kCount = 100000;

// build() decodes name and sector with fromUtf8(), so these literals must be compiled as UTF-8.
// The code is plain ASCII.
struct Known
{
    const char* code;
    const char* name;
    const char* sector;
    double close;
};

const Known kKnown[] = {
    {"601318", "中国平安", "保险", 42.15},  {"600519", "贵州茅台", "白酒", 1688.00}, {"600036", "招商银行", "银行", 35.12},
    {"000001", "平安银行", "银行", 10.42},  {"300750", "宁德时代", "电池", 186.50},  {"002594", "比亚迪", "汽车", 238.60},
    {"000858", "五粮液", "白酒", 132.80},   {"601012", "隆基绿能", "光伏", 21.37},   {"688981", "中芯国际", "半导体", 48.90},
    {"600900", "长江电力", "电力", 27.35},  {"601899", "紫金矿业", "有色", 16.82},   {"000333", "美的集团", "家电", 64.20},
    {"600276", "恒瑞医药", "医药", 45.60},  {"601888", "中国中免", "旅游", 68.40},   {"601166", "兴业银行", "银行", 18.25},
    {"600030", "中信证券", "证券", 22.48},  {"000651", "格力电器", "家电", 39.75},   {"601398", "工商银行", "银行", 5.43},
    {"600887", "伊利股份", "食品", 28.30},  {"002415", "海康威视", "电子", 31.90},   {"600309", "万华化学", "化工", 82.10},
    {"000568", "泸州老窖", "白酒", 151.20}, {"601288", "农业银行", "银行", 4.12},    {"600104", "上汽集团", "汽车", 14.85},
    {"002475", "立讯精密", "电子", 30.60},  {"601628", "中国人寿", "保险", 33.70},   {"600048", "保利发展", "地产", 9.86},
    {"000725", "京东方Ａ", "电子", 4.05},   {"601857", "中国石油", "石油", 8.42},    {"300059", "东方财富", "证券", 15.20},
    {"000002", "万科Ａ", "地产", 7.65},     {"600000", "浦发银行", "银行", 8.10},
};

// The generated names are place + brand + industry, or brand + industry for
// the first ones; the three word lists share no word.
const char* const kPlaces[] = {"华夏", "东方", "南方", "北方", "西部", "长城", "江南", "华东", "华南", "华北",
                               "西南", "东北", "沿海", "上海", "北京", "天津", "深圳", "广州", "重庆", "江苏",
                               "浙江", "安徽", "福建", "江西", "山东", "河南", "湖北", "湖南", "广东", "广西",
                               "海南", "四川", "云南", "陕西", "甘肃", "青海", "宁夏", "新疆", "辽宁", "吉林",
                               "苏州", "杭州", "宁波", "厦门", "青岛", "大连", "武汉", "成都", "西安", "南京"};
const char* const kBrands[] = {"天元", "恒信", "宏达", "永安", "鼎盛", "瑞丰", "华创", "金桥", "银河", "星辰",
                               "中天", "海诚", "兴达", "鑫源", "汇通", "凯盛", "盛世", "新宇", "博远", "远航",
                               "正泰", "光明", "协和", "富春", "昌盛", "德润", "嘉和", "泰和", "万通", "联创",
                               "锦江", "明阳", "恒生", "安泰", "同力", "信达", "国信", "华信", "通达", "金龙",
                               "亚太", "世纪", "振华", "长虹", "天润", "晨光", "联合", "精工", "中恒", "宝利"};
const char* const kIndustries[] = {"科技", "电子", "医药", "能源", "材料", "汽车", "传媒", "地产", "化工", "钢铁",
                                   "机械", "电气", "环保", "物流", "矿业", "农业", "通信", "软件", "光电", "水务",
                                   "燃气", "航空", "港口", "重工", "建设", "食品", "纺织", "家居", "旅游", "证券",
                                   "保险", "信托", "银行", "租赁", "新材", "智能", "生物", "药业", "电力", "建材"};
const int kPlaceCount = int(sizeof(kPlaces) / sizeof(kPlaces[0]));
const int kBrandCount = int(sizeof(kBrands) / sizeof(kBrands[0]));
const int kIndustryCount = int(sizeof(kIndustries) / sizeof(kIndustries[0]));
// 50 brands times 40 industries: the first 2,000 generated names have no place in front.
const int kShortNames = kBrandCount * kIndustryCount;

// Three-digit code blocks of the boards (Shenzhen main, ChiNext, Shanghai
// main, STAR), taken in turn so that any stretch of the list mixes them.
QVector<QString> codeBlocks()
{
    QVector<QString> blocks;
    auto range = [&blocks](int from, int to) {
        for (int b = from; b <= to; ++b)
            blocks.append(QStringLiteral("%1").arg(b, 3, 10, QLatin1Char('0')));
    };
    range(0, 19);
    range(300, 319);
    range(600, 640);
    range(680, 699);
    return blocks;
}

// Turns n into a mixed-radix number whose digits pick the words. n = 1 gives k = 7: brand 0,
// industry 7. n = 2001 gives k = 7919: place 7919 / 2000 = 3, brand 197 % 50 = 47, industry 7919 %
// 40 = 39. A word list of another length changes the counts, and the strides 7 and 7919 must stay
// coprime to them or names repeat early.
QString generatedName(int n)
{
    // A stride coprime to the name count spreads neighbours over the words.
    if (n < kShortNames) {
        const int k = int((long long)n * 7 % kShortNames);
        return QString::fromUtf8(kBrands[k / kIndustryCount]) + QString::fromUtf8(kIndustries[k % kIndustryCount]);
    }
    const int total = kPlaceCount * kBrandCount * kIndustryCount;
    const int k = int((long long)(n - kShortNames) * 7919 % total);
    return QString::fromUtf8(kPlaces[k / (kBrandCount * kIndustryCount)])
           + QString::fromUtf8(kBrands[k / kIndustryCount % kBrandCount])
           + QString::fromUtf8(kIndustries[k % kIndustryCount]);
}

QVector<Instrument> build()
{
    QVector<Instrument> list;
    list.reserve(kCount);
    QSet<QString> codes, names;
    for (const Known& k : kKnown) {
        list.append({QString::fromLatin1(k.code), QString::fromUtf8(k.name), QString::fromUtf8(k.sector), k.close});
        codes.insert(list.last().code);
        names.insert(list.last().name);
    }
    const QVector<QString> blocks = codeBlocks();
    // The fixed seed makes the closes repeat from run to run; codes and names use no random
    // numbers at all.
    std::mt19937 rng(20261229);
    // Three draws make one close. If all were 0.5, the exponent would be 0.25 + 0.1 = 0.35 and the
    // close 2.5 * 100^0.35, rounded to 12.53. Multiplying two draws pulls the exponent towards
    // zero.
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int codeNo = 0, nameNo = 0;
    while (list.size() < kCount) {
        QString code;
        do {
            // The block changes with each step and the ending rises after a full round. codeNo 0
            // gives 000001, which a well-known entry holds already, so the first generated code is
            // 001001 from codeNo 1.
            code = blocks[codeNo % blocks.size()] + QStringLiteral("%1").arg(codeNo / blocks.size() + 1, 3, 10, QLatin1Char('0'));
            ++codeNo;
        } while (codes.contains(code));
        QString name;
        do
            name = generatedName(nameNo++);
        while (names.contains(name));
        codes.insert(code);
        names.insert(name);
        // Industry words are two characters long, so the end of the name is the sector. A longer
        // word in kIndustries would be cut here.
        const QString sector = name.right(2);
        // Closes from 2.50 to 250 with the cheap ones the most frequent.
        const double close = std::round(2.5 * std::pow(100.0, unit(rng) * unit(rng) + 0.2 * unit(rng)) * 100.0) / 100.0;
        list.append({code, name, sector, close});
    }
    return list;
}

} // namespace

const QVector<Instrument>& instruments()
{
    static const QVector<Instrument> list = build();
    return list;
}

const Instrument& instrument(int i)
{
    const QVector<Instrument>& list = instruments();
    // The second modulo handles negative i, for which % gives a negative result: -1 becomes -1 +
    // 100000 = 99999, the last entry.
    return list[((i % list.size()) + list.size()) % list.size()];
}

const Instrument* instrumentByCode(const QString& code)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> map;
        const QVector<Instrument>& list = instruments();
        // insert() would keep the later of two equal codes, but build() adds no code twice, so
        // each code leads to its one position.
        for (int i = 0; i < list.size(); ++i)
            map.insert(list[i].code, i);
        return map;
    }();
    const auto it = index.constFind(code);
    return it == index.constEnd() ? nullptr : &instruments()[*it];
}

} // namespace Demo
