#include "engine/assets/PictureReader.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

// Real progressive JPEGs have about ten scans; thousands of tiny ones make a small file cost
// seconds of decoding.
constexpr int kMaxJpegScans = 100;

const char* formatName(PictureFormat f) {
    switch (f) {
        case PictureFormat::Png:
            return "PNG";
        case PictureFormat::Jpeg:
            return "JPEG";
        case PictureFormat::Unknown:
            break;
    }
    return "unknown";
}

unsigned byteAt(std::string_view b, size_t i) { return static_cast<unsigned char>(b[i]); }
unsigned be16(std::string_view b, size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
uint32_t be32(std::string_view b, size_t i) { return uint32_t(be16(b, i)) << 16 | be16(b, i + 2); }

PictureHeader pngHeader(std::string_view b) {
    PictureHeader h{PictureFormat::Png};
    // The signature, then the IHDR chunk: length 13, "IHDR", width, height.
    if (b.size() < 24 || be32(b, 8) != 13 || b.substr(12, 4) != "IHDR") return h;
    const uint32_t w = be32(b, 16), ht = be32(b, 20);
    // Anything beyond int is far past every cap; keep it as a value that fails the check.
    h.width = int(std::min<uint32_t>(w, INT32_MAX));
    h.height = int(std::min<uint32_t>(ht, INT32_MAX));
    return h;
}

bool isFrameMarker(unsigned m) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

PictureHeader jpegHeader(std::string_view b) {
    PictureHeader h{PictureFormat::Jpeg};
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (byteAt(b, at) != 0xFF) return h;
        unsigned marker = byteAt(b, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return h;  // end or scan before any frame
        const unsigned length = be16(b, at);
        if (length < 2) return h;
        if (isFrameMarker(marker)) {
            // length, precision, height, width
            if (length < 7 || at + 7 > b.size()) return h;
            h.height = int(be16(b, at + 3));
            h.width = int(be16(b, at + 5));
            return h;
        }
        at += length;
    }
    return h;
}

// libjpeg reports through these; every exit leaves by longjmp back into decodeJpeg.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegFailWith(j_common_ptr info, const char* why) {
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    std::snprintf(failure->message, sizeof failure->message, "%s", why);
    std::longjmp(failure->jump, 1);
}

[[noreturn]] void jpegError(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    jpegFailWith(info, text);
}

// Level -1 is a warning, which libjpeg gives only for damaged data (a cut file included: it
// then makes up an end marker and would hand back grey rows). Damaged is a failure here.
void jpegMessage(j_common_ptr info, int level) {
    if (level < 0) jpegError(info);
}

void jpegProgress(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans)
        jpegFailWith(info, "too many scans");
}

SDL_Surface* newSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

std::string sizeError(int w, int h, int maxSide) {
    return std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
           std::to_string(maxSide) + "x" + std::to_string(maxSide);
}

// The decoders below run only once the header's size has passed the cap; they check the size
// their library reads again, so the two cannot disagree.

SurfacePtr decodeJpeg(std::string_view bytes, int maxSide, std::string& error) {
    jpeg_decompress_struct info;
    JpegFailure failure;
    jpeg_progress_mgr progress{};
    SDL_Surface* volatile surface = nullptr;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegError;
    failure.manager.emit_message = jpegMessage;
    failure.message[0] = '\0';
    // Nothing with a destructor may live in this frame between here and the last longjmp.
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface) SDL_FreeSurface(surface);
        error = std::string("damaged JPEG (") + failure.message + ")";
        return nullptr;
    }
    jpeg_create_decompress(&info);
    progress.progress_monitor = jpegProgress;
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width < 1 || info.image_height < 1 || int(info.image_width) > maxSide ||
        int(info.image_height) > maxSide)
        jpegFailWith(reinterpret_cast<j_common_ptr>(&info), "size out of bounds");
    const J_COLOR_SPACE space = info.jpeg_color_space;
    if (space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB)
        jpegFailWith(reinterpret_cast<j_common_ptr>(&info), "colour space not supported");
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    surface = newSurface(int(info.output_width), int(info.output_height));
    if (!surface) jpegFailWith(reinterpret_cast<j_common_ptr>(&info), "out of memory");
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + size_t(info.output_scanline) * size_t(surface->pitch);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);  // reads up to the end marker: a cut tail fails too
    jpeg_destroy_decompress(&info);
    return SurfacePtr(surface);
}

SurfacePtr decodePng(std::string_view bytes, int maxSide, std::string& error) {
    // libpng's simplified reader keeps its own setjmp inside and reads from memory: running
    // out of data is an error ("read beyond end of data"), never a wait.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("damaged PNG (") + image.message + ")";
        png_image_free(&image);
        return nullptr;
    }
    if (image.width < 1 || image.height < 1 || image.width > unsigned(maxSide) ||
        image.height > unsigned(maxSide)) {
        error = sizeError(int(image.width), int(image.height), maxSide);
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    // 16-bit pictures without colour information are taken as sRGB, as 8-bit ones are.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    SurfacePtr surface(newSurface(int(image.width), int(image.height)));
    if (!surface) {
        error = "out of memory";
        png_image_free(&image);
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        error = std::string("damaged PNG (") + image.message + ")";
        return nullptr;  // the reader has freed itself
    }
    return surface;
}

}  // namespace

void SurfaceFree::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

PictureHeader readPictureHeader(std::string_view bytes) {
    static constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.substr(0, 8) == std::string_view(kPngSignature, 8)) return pngHeader(bytes);
    if (bytes.size() >= 3 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8 &&
        byteAt(bytes, 2) == 0xFF)
        return jpegHeader(bytes);
    return {};
}

PictureFormat pictureFormatOfName(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos) return {};
    std::string ext(name.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == "png") return PictureFormat::Png;
    if (ext == "jpg" || ext == "jpeg") return PictureFormat::Jpeg;
    return PictureFormat::Unknown;
}

DecodedPicture decodePicture(std::string_view name, std::string_view bytes, int maxSide) {
    DecodedPicture out;
    maxSide = std::clamp(maxSide, 1, kMaxPictureSide);
    const PictureFormat named = pictureFormatOfName(name);
    if (named == PictureFormat::Unknown) {
        out.error = "only .png, .jpg and .jpeg pictures are read";
        return out;
    }
    const PictureHeader header = readPictureHeader(bytes);
    if (header.format == PictureFormat::Unknown) {
        out.error = bytes.empty() ? "empty file" : "not a PNG or JPEG picture";
        return out;
    }
    if (header.format != named) {
        out.error = std::string("named as ") + formatName(named) + " but holds " +
                    formatName(header.format) + " data";
        return out;
    }
    if (header.width < 1 || header.height < 1) {
        out.error = std::string("damaged ") + formatName(named) + " (no size in its header)";
        return out;
    }
    if (header.width > maxSide || header.height > maxSide) {
        out.error = sizeError(header.width, header.height, maxSide);
        return out;
    }
    out.surface = named == PictureFormat::Png ? decodePng(bytes, maxSide, out.error)
                                              : decodeJpeg(bytes, maxSide, out.error);
    out.opaque = out.surface && named == PictureFormat::Jpeg;
    return out;
}

DecodedPicture readPictureFile(const std::string& path, int maxSide) {
    DecodedPicture out;
    // Non-blocking, so that a FIFO planted under a picture's name cannot stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        out.error = std::string("cannot open (") + std::strerror(errno) + ")";
        return out;
    }
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        out.error = "not a regular file";
    } else if (size_t(info.st_size) > kMaxPictureFileBytes) {
        out.error = "larger than " + std::to_string(kMaxPictureFileBytes >> 20) + " MiB";
    } else {
        // Read at most one byte past the cap: a file that grows meanwhile is still bounded.
        bytes.resize(size_t(info.st_size) + 1);
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += size_t(n);
            if (got > kMaxPictureFileBytes) break;
        }
        bytes.resize(got);
        if (got > kMaxPictureFileBytes)
            out.error = "larger than " + std::to_string(kMaxPictureFileBytes >> 20) + " MiB";
    }
    ::close(fd);
    if (!out.error.empty()) return out;
    return decodePicture(path, bytes, maxSide);
}

}  // namespace engine
