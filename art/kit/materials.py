"""Materials. The name up to the first "_" picks the game's shader: Lit, Unlit, Additive, Fill."""

import bpy


def material(name="Lit", blend=False, double_sided=False, texture=None):
    """Vertex colours times an optional image. Asking for a name again gives the same material."""
    if name in bpy.data.materials:
        return bpy.data.materials[name]
    result = bpy.data.materials.new(name)
    result.use_nodes = True
    result.use_backface_culling = not double_sided
    result.blend_method = "BLEND" if blend else "OPAQUE"
    nodes, links = result.node_tree.nodes, result.node_tree.links
    surface = nodes["Principled BSDF"]
    surface.inputs["Roughness"].default_value = 1
    paint = nodes.new("ShaderNodeVertexColor")
    paint.layer_name = "Color"
    colour = paint.outputs["Color"]
    if texture:
        picture = nodes.new("ShaderNodeTexImage")
        picture.image = texture
        product = nodes.new("ShaderNodeMixRGB")
        product.blend_type = "MULTIPLY"
        product.inputs[0].default_value = 1
        links.new(picture.outputs["Color"], product.inputs[1])
        links.new(colour, product.inputs[2])
        colour = product.outputs[0]
    links.new(colour, surface.inputs["Base Color"])
    if blend:
        links.new((picture if texture else paint).outputs["Alpha"], surface.inputs["Alpha"])
    return result


def image(name, width, height, pixel):
    """An embedded PNG; pixel(u, v) gives sRGB red, green, blue and alpha from 0 to 1."""
    result = bpy.data.images.new(name, width, height, alpha=True)
    result.pixels = [
        channel for y in range(height) for x in range(width)
        for channel in pixel((x + 0.5) / width, (y + 0.5) / height)
    ]
    result.pack()
    return result
