/*
 * Steps through the block structure of an encoded image and records in one ContainerInfo where it
 * ends, which metadata units it holds and what texts, comments and EXIF they carry. walk_container
 * picks a walker by the format that sniff reports, and the walkers for PNG, JPEG, GIF and WEBP
 * move an offset i from unit to unit. They report through the shared struct: damaged for broken
 * structure, limit_reached for a bound from Limits. PNG texts pass through InfoMap, which keeps
 * keys unique, after inflate_capped has unpacked the compressed ones.
 */
#include "imaging/containers.hpp"

#include <zlib.h>

#include <cstring>
#include <optional>

#include "imaging/limits.hpp"

namespace imaging {

namespace {

const unsigned char* u8(std::string_view d) { return reinterpret_cast<const unsigned char*>(d.data()); }

// The casts come before the shifts because an unsigned char promotes to int, where a first byte of
// 0x80 or more shifted by 24 would reach the sign bit.
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t le32(const unsigned char* p) {
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

// Strict UTF-8 check (no surrogates, no overlongs), as the host decodes.
bool strict_utf8(std::string_view s) {
    const unsigned char* p = u8(s);
    std::size_t n = s.size(), i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        std::uint32_t cp;
        // The ranges already shut out some bad forms: 0xC0 and 0xC1 could only begin overlong
        // sequences, and 0xF5 upwards would pass 0x10FFFF. A stray continuation byte (0x80 to
        // 0xBF) falls to the last branch.
        if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07;
        else return false;
        if (i + len > n) return false;
        for (int k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // What the lead byte lets through is settled on the decoded value: E0 80 80 gives 0,
        // overlong because it is below 0x800, and ED A0 80 gives the surrogate 0xD800.
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += len;
    }
    return true;
}

// zlib inflation of at most `cap` bytes; nullopt when the stream is broken
// or would inflate past the cap.
std::optional<std::string> inflate_capped(std::string_view in, std::size_t cap, bool& over) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    std::string out;
    z.next_in = const_cast<Bytef*>(u8(in));
    z.avail_in = uInt(in.size());
    unsigned char buf[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = buf;
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&z);
            return std::nullopt;
        }
        std::size_t got = sizeof buf - z.avail_out;
        // Testing before the append keeps out from growing past cap; the excess is at most one 16
        // KiB buffer. The flag lets the caller tell this case from a broken stream, as both return
        // nullopt.
        if (out.size() + got > cap) {
            over = true;
            inflateEnd(&z);
            return std::nullopt;
        }
        out.append(reinterpret_cast<char*>(buf), got);
        if (rc == Z_OK && got == 0 && z.avail_in == 0) break;  // truncated stream
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

struct InfoMap {
    ContainerInfo& c;
    std::size_t total = 0;
    void put(std::string key, InfoEntry::Kind kind, std::string value) {
        // A value is counted on arrival, even if it then replaces an older one or is refused. The
        // total only grows, so once the bound is passed later values are refused too.
        total += value.size();
        if (total > Limits::kMaxTextTotalBytes) {
            c.limit_reached = true;
            return;
        }
        for (InfoEntry& e : c.info)
            if (e.key == key) {
                // A repeated key keeps its place in the list but takes the new kind and value.
                // This comes before the entry count, so a full list still accepts replacements.
                e.kind = kind, e.value = std::move(value);
                return;
            }
        if (c.info.size() >= Limits::kMaxTextEntries) {
            c.limit_reached = true;
            return;
        }
        c.info.push_back({std::move(key), kind, std::move(value)});
    }
};

void walk_png(std::string_view d, ContainerInfo& c) {
    const unsigned char* p = u8(d);
    std::size_t n = d.size(), i = 8, units = 0;
    InfoMap info{c};
    while (true) {
        if (i + 12 > n) {
            c.damaged = true;
            return;
        }
        if (units++ >= Limits::kMaxContainerUnits) {
            c.limit_reached = true;
            return;
        }
        std::uint32_t len = be32(p + i);
        std::string type(d.substr(i + 4, 4));
        // PNG limits a chunk length to 2^31 - 1. The fit must be known before the body and the
        // checksum behind it are read.
        if (len > 0x7FFFFFFFu || i + 12 + std::size_t(len) > n) {
            c.damaged = true;
            return;
        }
        std::string_view body = d.substr(i + 8, len);
        std::uint32_t crc = be32(p + i + 8 + len);
        // The checksum covers the type and the body but not the length field, hence the start at i
        // + 4.
        std::uint32_t want = crc32(crc32(0L, Z_NULL, 0), u8(d) + i + 4, uInt(len + 4));
        if (crc != want) {
            c.damaged = true;
            return;
        }
        // The offset moves on before the chunk is interpreted, so a continue below drops just that
        // chunk's content and the walk resumes at the next one.
        i += 12 + std::size_t(len);
        bool ancillary = !type.empty() && (type[0] & 0x20);
        if (ancillary) c.units.push_back({type, len, true});
        bool over = false;
        if (type == "IEND") {
            c.end_found = true;
            c.end_offset = i;
            c.trailing = n - i;
            return;
        } else if (type == "tEXt") {
            std::size_t z = body.find('\0');
            std::string_view k = z == std::string_view::npos ? body : body.substr(0, z);
            std::string_view v = z == std::string_view::npos ? std::string_view() : body.substr(z + 1);
            info.put(latin1_to_utf8(k), InfoEntry::Text, latin1_to_utf8(v));
        } else if (type == "zTXt") {
            std::size_t z = body.find('\0');
            if (z == std::string_view::npos || z + 1 >= body.size() || body[z + 1] != 0) continue;
            auto v = inflate_capped(body.substr(z + 2), Limits::kMaxTextValueBytes, over);
            if (over) c.limit_reached = true;
            if (v) info.put(latin1_to_utf8(body.substr(0, z)), InfoEntry::Text, latin1_to_utf8(*v));
        } else if (type == "iTXt") {
            std::size_t z = body.find('\0');
            // After the key's NUL come a compression flag and a method byte, then language and
            // translated key, each ended by a NUL, then the text. Flag and method must exist
            // before they are read.
            if (z == std::string_view::npos || z + 3 > body.size()) continue;
            std::string_view key = body.substr(0, z);
            unsigned char flag = body[z + 1], method = body[z + 2];
            std::string_view rest = body.substr(z + 3);
            std::size_t a = rest.find('\0');
            if (a == std::string_view::npos) continue;
            std::size_t b = rest.find('\0', a + 1);
            if (b == std::string_view::npos) continue;
            std::string_view lang = rest.substr(0, a), tkey = rest.substr(a + 1, b - a - 1);
            std::string value;
            if (flag) {
                if (method != 0) continue;
                auto v = inflate_capped(rest.substr(b + 1), Limits::kMaxTextValueBytes, over);
                if (over) c.limit_reached = true;
                if (!v) continue;
                value = std::move(*v);
            } else {
                value = std::string(rest.substr(b + 1));
            }
            // One badly encoded field drops the whole chunk, even though language and translated
            // key are not stored.
            if (!strict_utf8(lang) || !strict_utf8(tkey) || !strict_utf8(value)) continue;
            info.put(latin1_to_utf8(key), InfoEntry::Text, std::move(value));
        } else if (type == "iCCP") {
            std::size_t z = body.find('\0');
            if (z == std::string_view::npos || z + 1 >= body.size()) continue;
            auto v = inflate_capped(body.substr(z + 2), Limits::kMaxTextValueBytes, over);
            if (over) c.limit_reached = true;
            if (v) info.put("icc_profile", InfoEntry::Bytes, std::move(*v));
        } else if (type == "eXIf") {
            if (body.size() > Limits::kMaxExifBytes) {
                c.limit_reached = true;
                continue;
            }
            if (c.exif.empty()) c.exif = std::string(body);
            // c.exif keeps the first block without a prefix, while this entry follows the last one
            // and gains the prefix. The explicit length 6 is needed because a plain C string would
            // end at the first NUL.
            info.put("exif", InfoEntry::Bytes, std::string("Exif\0\0", 6) + std::string(body));
        }
    }
}

// JPEG: segments up to the first scan, then the entropy-coded data (and any
// further tables and scans) up to the end-of-image marker.
void walk_jpeg(std::string_view d, ContainerInfo& c) {
    const unsigned char* p = u8(d);
    std::size_t n = d.size(), i = 2, units = 0;
    while (true) {
        if (units++ >= Limits::kMaxContainerUnits) {
            c.limit_reached = true;
            return;
        }
        if (i + 2 > n || p[i] != 0xFF) {
            c.damaged = true;
            return;
        }
        unsigned char m = p[i + 1];
        // Extra 0xFF fill bytes may precede a marker; stepping one byte at a time leaves the last
        // of them as the marker's prefix.
        if (m == 0xFF) {
            ++i;
            continue;
        }
        if (m == 0xD9) {
            c.end_found = true;
            c.end_offset = i + 2;
            c.trailing = n - c.end_offset;
            return;
        }
        if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 4 > n) {
            c.damaged = true;
            return;
        }
        std::size_t len = (std::size_t(p[i + 2]) << 8) | p[i + 3];
        // The length includes its own two bytes, so less than 2 is impossible. With len 16 the
        // body is 14 bytes and the next marker lies 18 bytes after this one.
        if (len < 2 || i + 2 + len > n) {
            c.damaged = true;
            return;
        }
        std::string_view body = d.substr(i + 4, len - 2);
        if (m >= 0xE0 && m <= 0xEF) {
            c.units.push_back({"APP" + std::to_string(m - 0xE0), len - 2, true});
            if (m == 0xE1 && body.size() > 6 && body.substr(0, 6) == std::string_view("Exif\0\0", 6) && c.exif.empty())
                c.exif = std::string(body.substr(6));
        } else if (m == 0xFE) {
            c.units.push_back({"COM", len - 2, true});
            c.comments.emplace_back(body);
        }
        i += 2 + len;
        if (m == 0xDA) {
            ++c.jpeg_scans;
            // Entropy-coded data: runs to the next marker that is neither a
            // stuffed zero nor a restart marker.
            while (i + 1 < n) {
                // A pair of 0xFF bytes does not stop the scan, so i comes to rest on the last fill
                // byte, directly before the marker code.
                if (p[i] == 0xFF && p[i + 1] != 0x00 && !(p[i + 1] >= 0xD0 && p[i + 1] <= 0xD7) && p[i + 1] != 0xFF)
                    break;
                ++i;
            }
            if (i + 1 >= n) {
                c.damaged = true;
                return;
            }
        }
    }
}

// Moves i past a chain of sub-blocks, each a length byte and that many data bytes, including the
// zero length that ends the chain. Data that ends early shows only in c.damaged, so callers have
// to look there.
void skip_sub_blocks(std::string_view d, std::size_t& i, ContainerInfo& c, std::string* text) {
    const unsigned char* p = u8(d);
    std::size_t n = d.size();
    while (true) {
        if (i >= n) {
            c.damaged = true;
            return;
        }
        std::size_t len = p[i++];
        if (len == 0) return;
        if (i + len > n) {
            c.damaged = true;
            return;
        }
        if (text) {
            if (text->size() + len <= Limits::kMaxTextValueBytes)
                text->append(d.substr(i, len));
            else
                c.limit_reached = true;
        }
        i += len;
    }
}

void walk_gif(std::string_view d, ContainerInfo& c) {
    const unsigned char* p = u8(d);
    std::size_t n = d.size();
    if (n < 13) {
        c.damaged = true;
        return;
    }
    std::size_t i = 13;
    // Bit 7 of the flags announces a global colour table and the low three bits give its size: 7
    // means 2^8 = 256 colours of 3 bytes, so i becomes 13 + 768 = 781.
    if (p[10] & 0x80) i += 3u * (1u << ((p[10] & 7) + 1));
    std::size_t units = 0;
    // skip_sub_blocks can set damaged in the middle of a turn, and this condition then stops the
    // walk.
    while (!c.damaged) {
        if (units++ >= Limits::kMaxContainerUnits) {
            c.limit_reached = true;
            return;
        }
        if (i >= n) {
            c.damaged = true;
            return;
        }
        unsigned char b = p[i++];
        if (b == 0x3B) {
            c.end_found = true;
            c.end_offset = i;
            c.trailing = n - i;
            return;
        } else if (b == 0x21) {
            if (i >= n) {
                c.damaged = true;
                return;
            }
            unsigned char label = p[i++];
            std::size_t start = i;
            if (label == 0xFE) {
                std::string text;
                skip_sub_blocks(d, i, c, &text);
                c.units.push_back({"GIF:comment", i - start, true});
                c.comments.push_back(std::move(text));
            } else {
                skip_sub_blocks(d, i, c, nullptr);
                c.units.push_back({label == 0xFF ? "GIF:application" : "GIF:extension", i - start, true});
            }
        } else if (b == 0x2C) {
            if (i + 9 > n) {
                c.damaged = true;
                return;
            }
            std::uint32_t w = p[i + 4] | (p[i + 5] << 8), h = p[i + 6] | (p[i + 7] << 8);
            unsigned char flags = p[i + 8];
            i += 9;
            // The colour table may carry i past the end of the data; skip_sub_blocks tests i
            // before it reads.
            if (flags & 0x80) i += 3u * (1u << ((flags & 7) + 1));
            ++i;  // LZW minimum code size
            skip_sub_blocks(d, i, c, nullptr);
            ++c.gif_frames;
            // The cast makes the product 64 bits wide: two sides of 65535 already give 4294836225,
            // and a sum over frames would overflow 32 bits.
            c.gif_frame_pixels += std::uint64_t(w) * h;
            if (w > c.gif_max_frame_w) c.gif_max_frame_w = w;
            if (h > c.gif_max_frame_h) c.gif_max_frame_h = h;
        } else {
            c.damaged = true;
            return;
        }
    }
}

void walk_webp(std::string_view d, ContainerInfo& c) {
    const unsigned char* p = u8(d);
    std::size_t n = d.size();
    std::size_t end = 8 + std::size_t(le32(p + 4));
    if (end > n || end < 12) {
        c.damaged = true;
        // With an unusable size the chunks are still walked up to the end of the data, so metadata
        // can be found in a truncated file.
        end = n;
    } else {
        c.end_found = true;
        c.end_offset = end;
        c.trailing = n - end;
    }
    std::size_t i = 12, units = 0;
    while (i + 8 <= end) {
        if (units++ >= Limits::kMaxContainerUnits) {
            c.limit_reached = true;
            return;
        }
        std::string id(d.substr(i, 4));
        std::size_t len = le32(p + i + 4);
        if (i + 8 + len > end) {
            c.damaged = true;
            return;
        }
        bool meta = id == "EXIF" || id == "XMP " || id == "ICCP";
        if (meta || (id != "VP8 " && id != "VP8L" && id != "VP8X" && id != "ANIM" && id != "ANMF" && id != "ALPH"))
            c.units.push_back({id, len, true});
        if (id == "EXIF" && c.exif.empty() && len <= Limits::kMaxExifBytes) {
            std::string_view body = d.substr(i + 8, len);
            if (body.size() > 6 && body.substr(0, 6) == std::string_view("Exif\0\0", 6)) body.remove_prefix(6);
            c.exif = std::string(body);
        }
        // RIFF pads a chunk of odd length with one byte that the length leaves out: len 5 moves i
        // by 8 + 5 + 1 = 14.
        i += 8 + len + (len & 1);
    }
}

void walk_bmp(std::string_view d, ContainerInfo& c) {
    if (d.size() < 14) {
        c.damaged = true;
        return;
    }
    std::size_t declared = le32(u8(d) + 2);
    // A size that is too small or larger than the data is ignored: end_found stays false and no
    // damage is reported.
    if (declared >= 26 && declared <= d.size()) {
        c.end_found = true;
        c.end_offset = declared;
        c.trailing = d.size() - declared;
    }
}

}  // namespace

ContainerInfo walk_container(std::string_view data) {
    ContainerInfo c;
    c.format = sniff(data);
    switch (c.format) {
        case Format::Png: walk_png(data, c); break;
        case Format::Jpeg: walk_jpeg(data, c); break;
        case Format::Gif: walk_gif(data, c); break;
        case Format::Webp: walk_webp(data, c); break;
        case Format::Bmp: walk_bmp(data, c); break;
        case Format::Tiff:
            // The whole file is one TIFF structure; its first directory is the
            // EXIF reader's primary directory.
            c.exif = std::string(data.substr(0, Limits::kMaxExifBytes));
            break;
        case Format::Unknown: break;
    }
    return c;
}

std::string latin1_to_utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += char(c);
        } else {
            // Code points 0x80 to 0xFF take two bytes, the top two bits in the first and the low
            // six in the second: 0xE9 becomes 0xC3 0xA9.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace imaging
