// Writes the picture fuzz target's seeds into a folder: small PNGs and JPEGs of the kinds the
// game uses (RGBA, palette, grey; baseline and progressive), any pictures named on the command
// line (the game's own small ones), and a cut of each. Nothing binary is kept in the repository.
#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace {

using Bytes = std::string;

Bytes png(int w, int h, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = format;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // Values stay below 16 (0, 5, 10, 15, 4 and so on), so in the palette format each one is a
    // valid index into the 16 colormap entries set below.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = png_byte(i * 37 % 16);
    std::vector<png_byte> colormap(256 * 4);
    for (size_t i = 0; i < colormap.size(); ++i) colormap[i] = png_byte(i * 11);
    if (format & PNG_FORMAT_FLAG_COLORMAP) image.colormap_entries = 16;
    png_alloc_size_t size = 0;
    // With no output buffer this call only works out the size needed; the second call writes into
    // a string of that size. The row stride of 0 means tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, colormap.data());
    Bytes out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, colormap.data());
    out.resize(size);
    return out;
}

Bytes jpeg(int w, int h, int components, bool progressive) {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    // The error manager must be in place before the compressor is created, because creation can
    // already report errors through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; quality and progression
    // then adjust the defaults and must follow them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(w) * size_t(components));
    // Writing a row advances next_scanline, which ends the loop and also shifts the pattern from
    // row to row: byte 2 of row 3 is 58 + 21 = 79.
    while (info.next_scanline < info.image_height) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = (unsigned char)(i * 29 + info.next_scanline * 7);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer and size are final only after jpeg_finish_compress. The library allocated the
    // buffer, and destroying the compressor leaves it alone, so it is copied here and then freed.
    Bytes out(reinterpret_cast<char*>(buffer), size);
    free(buffer);
    return out;
}

void write(const std::string& dir, const std::string& name, const Bytes& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    // The cut keeps the first half, rounded down: 101 bytes leave 50, so the header can be whole
    // while the picture data ends early.
    std::ofstream(dir + "/cut-" + name, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [PICTURE...]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    write(dir, "rgba.png", png(8, 6, PNG_FORMAT_RGBA));
    write(dir, "grey.png", png(9, 5, PNG_FORMAT_GRAY));
    write(dir, "palette.png", png(16, 4, PNG_FORMAT_RGBA_COLORMAP));
    write(dir, "baseline.jpg", jpeg(16, 8, 3, false));
    write(dir, "progressive.jpg", jpeg(16, 16, 3, true));
    write(dir, "grey.jpg", jpeg(8, 8, 1, false));
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const Bytes bytes(std::istreambuf_iterator<char>(in), {});
        const std::string path = argv[i];
        // Only the part after the last slash is kept: a/b.png becomes game-b.png. Without a slash,
        // npos + 1 wraps to 0 and the whole name stays. Two paths with the same last part share
        // one output name, and the later one wins.
        write(dir, "game-" + path.substr(path.find_last_of('/') + 1), bytes);
    }
    return 0;
}
